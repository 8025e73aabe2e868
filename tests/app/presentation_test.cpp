// How the front end chooses width and colour for a stream, from what the
// platform says of the stream and from the environment.
#include <gtest/gtest.h>

#include <string>

#include "row_name.hpp"
#include "terminal.hpp"

namespace {

using vorn::app::choose_presentation;
using vorn::app::Colour;
using vorn::app::Presentation;
using vorn::app::PresentationEnvironment;
using vorn::app::StreamFacts;

constexpr StreamFacts pipe{false, 0};
constexpr StreamFacts terminal_80{true, 80};
constexpr StreamFacts terminal_200{true, 200};
constexpr std::size_t pipe_width = vorn::app::widest_layout;

struct Row {
  const char* name;
  StreamFacts stream;
  PresentationEnvironment environment;
  Presentation expected;
};

const Row rows[] = {
    {"pipe", pipe, {}, {pipe_width, Colour::Off}},
    {"terminal", terminal_80, {.term = "xterm-256color"}, {80, Colour::On}},
    {"terminal_without_term", terminal_80, {}, {80, Colour::Off}},
    {"terminal_with_empty_term", terminal_80, {.term = ""}, {80, Colour::Off}},
    {"terminal_of_unknown_width", {true, 0}, {.term = "xterm"}, {pipe_width, Colour::On}},
    {"dumb_terminal", terminal_80, {.term = "dumb"}, {80, Colour::Off}},
    // A wide terminal is laid out no wider than a pipe; a narrow one at its width.
    {"wide_terminal", terminal_200, {.term = "xterm"}, {pipe_width, Colour::On}},
    {"terminal_as_wide_as_the_cap", {true, pipe_width}, {.term = "xterm"}, {pipe_width, Colour::On}},
    {"terminal_of_one_column", {true, 1}, {.term = "xterm"}, {1, Colour::On}},
    // A console that knows by itself whether it shows escape sequences needs no TERM.
    {"console_with_escapes", {true, 80, true, true}, {}, {80, Colour::On}},
    {"console_without_escapes", {true, 80, false}, {}, {80, Colour::Off}},
    {"console_with_dumb_term", {true, 80, true, true}, {.term = "dumb"}, {80, Colour::Off}},
    {"forced_on_console_without_escapes", {true, 80, false}, {.clicolor_force = "1"}, {80, Colour::On}},
    // COLUMNS wins over the terminal's width, is not capped, and applies to a pipe too.
    {"columns_on_terminal", terminal_80, {.columns = "100", .term = "xterm"}, {100, Colour::On}},
    {"columns_wider_than_the_cap", terminal_200, {.columns = "180"}, {180, Colour::Off}},
    {"columns_on_pipe", pipe, {.columns = "40"}, {40, Colour::Off}},
    // Only a positive whole number counts.
    {"columns_zero", terminal_80, {.columns = "0"}, {80, Colour::Off}},
    {"columns_empty", terminal_80, {.columns = ""}, {80, Colour::Off}},
    {"columns_negative", terminal_80, {.columns = "-5"}, {80, Colour::Off}},
    {"columns_with_sign", terminal_80, {.columns = "+40"}, {80, Colour::Off}},
    {"columns_with_trailing_text", pipe, {.columns = "40 "}, {pipe_width, Colour::Off}},
    {"columns_out_of_range", pipe, {.columns = "99999999999999999999999"}, {pipe_width, Colour::Off}},
    {"columns_not_a_number_on_terminal", terminal_200, {.columns = "wide"}, {pipe_width, Colour::Off}},
    // CLICOLOR_FORCE set to anything but "0" forces colour; NO_COLOR, when not empty, wins.
    {"forced_on_pipe", pipe, {.clicolor_force = "1"}, {pipe_width, Colour::On}},
    {"forced_by_empty_value", pipe, {.clicolor_force = ""}, {pipe_width, Colour::On}},
    {"force_zero", pipe, {.clicolor_force = "0"}, {pipe_width, Colour::Off}},
    {"forced_on_dumb_terminal", terminal_80, {.term = "dumb", .clicolor_force = "yes"}, {80, Colour::On}},
    {"forced_without_term", terminal_80, {.clicolor_force = "1"}, {80, Colour::On}},
    {"no_color_on_terminal", terminal_80, {.term = "xterm", .no_color = "1"}, {80, Colour::Off}},
    {"no_color_over_force", pipe, {.no_color = "1", .clicolor_force = "1"}, {pipe_width, Colour::Off}},
    {"empty_no_color_ignored", terminal_80, {.term = "xterm", .no_color = ""}, {80, Colour::On}},
    // CLICOLOR=0 turns colour off unless forced; any other value changes nothing.
    {"clicolor_zero_on_terminal", terminal_80, {.term = "xterm", .clicolor = "0"}, {80, Colour::Off}},
    {"clicolor_zero_forced", terminal_80, {.term = "xterm", .clicolor_force = "1", .clicolor = "0"},
     {80, Colour::On}},
    {"clicolor_zero_under_no_color", pipe, {.no_color = "1", .clicolor_force = "1", .clicolor = "0"},
     {pipe_width, Colour::Off}},
    {"clicolor_one_on_terminal", terminal_80, {.term = "xterm", .clicolor = "1"}, {80, Colour::On}},
    {"clicolor_one_on_pipe", pipe, {.clicolor = "1"}, {pipe_width, Colour::Off}},
    {"clicolor_empty", terminal_80, {.term = "xterm", .clicolor = ""}, {80, Colour::On}},
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class ChoosePresentation : public testing::TestWithParam<Row> {};

TEST_P(ChoosePresentation, FollowsStreamAndEnvironment) {
  const Presentation chosen = choose_presentation(GetParam().stream, GetParam().environment);
  EXPECT_EQ(chosen.width, GetParam().expected.width);
  EXPECT_EQ(chosen.colour, GetParam().expected.colour);
}

INSTANTIATE_TEST_SUITE_P(Rows, ChoosePresentation, testing::ValuesIn(rows),
                         vorn::test::row_name);

}  // namespace
