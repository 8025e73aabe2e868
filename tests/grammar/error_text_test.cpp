// Errors of the vorn grammar as they are shown, compared whole, and the tips
// they give: each tip that proposes a line is held to it, that line parsed.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "outcome.hpp"
#include "row_name.hpp"
#include "vorn/cli.hpp"

// A namespace of its own, so that the model's names stay in this file in a
// unity build.
namespace error_text {

using namespace vorn::cli;

std::string shown(const std::vector<std::string>& words) {
  auto cli = parse_command_line(grammar_test::command_line(words));
  if (cli) return "parsed as " + grammar_test::outcome(words);
  return cli.error().render();
}

TEST(ErrorText, ValueReadAsSwitchThatTheOptionTakes) {
  EXPECT_EQ(shown({"send", "t", "--reply-to", "-x"}),
            "error: a value is required for '--reply-to <REPLY_TO>' but none was supplied\n\n"
            "tip: to pass '-x' as the value, use '--reply-to=-x'\n\n"
            "Usage: vorn send [OPTIONS] <TARGET> [FROM]\n\n"
            "For more information, try '--help'.\n");
}

TEST(ErrorText, ValueReadAsSwitchThatTheOptionRefuses) {
  EXPECT_EQ(shown({"live", "fork", "a", "b", "--period", "-5"}),
            "error: a value is required for '--period <PERIOD>' but none was supplied\n\n"
            "tip: '--period' takes a whole number from 0 up\n\n"
            "Usage: vorn live fork [OPTIONS] <SRC> <NEW_ID>\n\n"
            "For more information, try '--help'.\n");
}

struct TipRow {
  const char* name;
  std::vector<std::string> words;  // after "vorn"
  std::string tip;                 // the tip shown; empty when none may be
  std::vector<std::string> line = {};  // the line the tip proposes, after "vorn", when it proposes one
  std::optional<Commands> gives = {};  // what that line parses to; none: it lacks only words after its last
};

void PrintTo(const TipRow& row, std::ostream* out) { *out << row.name; }

// Whether `tip` tells the user to type a line of their own.
bool proposes_line(std::string_view tip) {
  return tip.contains("put '--' before it") || tip.contains(", use '") || tip.contains("put it right after");
}

const std::string separator_tip = "to pass '-x' as a value, put '--' before it";
const std::string joined_tip = "to pass '-x' as the value, use '--reply-to=-x'";

const TipRow tip_rows[] = {
    // A word read as a switch where a positional is free: '--' before it,
    // when no word after it would change its meaning.
    {"dash_word_for_target", {"send", "-x"}, separator_tip, {"send", "--", "-x"},
     Send{.target = "-x", .from = {}, .reply_to = {}}},
    {"dash_word_then_value", {"send", "--bogus", "b"}, "to pass '--bogus' as a value, put '--' before it",
     {"send", "--", "--bogus", "b"}, Send{.target = "--bogus", .from = "b", .reply_to = {}}},
    {"dash_word_short_of_later_word", {"live", "fork", "-x"}, separator_tip, {"live", "fork", "--", "-x"}},
    {"switch_after_dash_word", {"send", "--bogus", "-h"}, ""},
    {"separator_after_dash_word", {"send", "-x", "--"}, ""},
    {"dash_word_line_refused", {"live", "signoff", "a", "-x", "hi"}, ""},
    {"dash_word_too_many", {"send", "-x", "a", "b"}, ""},
    {"dash_word_refused_by_type", {"live", "pulse-wait", "-5"}, "'<SECONDS>' takes a whole number from 0 up"},
    {"dash_word_then_lone_dash", {"send", "-x", "-"}, separator_tip, {"send", "--", "-x", "-"},
     Send{.target = "-x", .from = "-", .reply_to = {}}},
    // A value read as a switch after its option: the two joined in one word.
    {"value_joined", {"send", "t", "--reply-to", "-x"}, joined_tip, {"send", "t", "--reply-to=-x"},
     Send{.target = "t", .from = {}, .reply_to = "-x"}},
    {"value_joined_to_short_option", {"live", "signoff", "a", "-m", "-x"},
     "to pass '-x' as the value, use '--message=-x'", {"live", "signoff", "a", "--message=-x"},
     Live{live::Signoff{.id = "a", .has_psyche = {}, .message = "-x"}}},
    {"value_joined_short_of_target", {"send", "--reply-to", "-x"}, joined_tip, {"send", "--reply-to=-x"}},
    {"separator_as_value", {"send", "t", "--reply-to", "--"}, "to pass '--' as the value, use '--reply-to=--'",
     {"send", "t", "--reply-to=--"}, Send{.target = "t", .from = {}, .reply_to = "--"}},
    {"value_joined_line_refused", {"send", "t", "--reply-to", "-x", "--bogus"}, ""},
    {"value_joined_then_help", {"send", "t", "--reply-to", "-x", "-h"}, ""},
    {"value_that_does_not_show_as_itself", {"send", "t", "--reply-to", "-\x1b"},
     "to pass '-\\u{1b}' as the value, put it right after '--reply-to='", {"send", "t", "--reply-to=-\x1b"},
     Send{.target = "t", .from = {}, .reply_to = "-\x1b"}},
    {"value_refused_by_type", {"live", "fork", "a", "b", "--period", "-5"},
     "'--period' takes a whole number from 0 up"},
    // Names mistyped: a slip of case or of one character.
    {"long_switch_letter_left_out", {"doctor", "--fx"}, "a similar argument exists: '--fix'"},
    {"long_switch_letters_swapped", {"doctor", "--fxi"}, "a similar argument exists: '--fix'"},
    {"long_switch_last_letter_left_out", {"doctor", "--fi"}, "a similar argument exists: '--fix'"},
    {"long_switch_letter_changed", {"doctor", "--fox"}, "a similar argument exists: '--fix'"},
    {"long_switch_case", {"doctor", "--FIX"}, "a similar argument exists: '--fix'"},
    {"subcommand_case", {"HELP"}, "a similar subcommand exists: 'help'"},
    {"subcommand_first_letter_case", {"Send", "x"}, "a similar subcommand exists: 'send'"},
    {"live_subcommand_case", {"live", "PULSE-WAIT", "5"}, "a similar subcommand exists: 'pulse-wait'"},
    {"short_switch_case_to_built_in", {"-v"}, "a similar argument exists: '-V'"},
    {"short_switch_case", {"live", "signoff", "a", "-M", "hi"}, "a similar argument exists: '-m'"},
    {"short_switch_case_of_help", {"send", "t", "-H"}, "a similar argument exists: '-h'"},
    {"version_only_at_root", {"live", "-v"}, ""},
    // Hidden names are never offered, whatever their case.
    {"hidden_subcommand_case", {"SIGNOFF", "a"}, ""},
    {"hidden_alias_case", {"Deliver", "a"}, ""},
};

class Tips : public testing::TestWithParam<TipRow> {};

TEST_P(Tips, PromiseWhatTheirLineDoes) {
  const TipRow& row = GetParam();
  const auto error = parse_command_line(grammar_test::command_line(row.words));
  ASSERT_FALSE(error) << "parsed as " << grammar_test::outcome(row.words);
  EXPECT_EQ(error.error().tip(), row.tip);
  ASSERT_EQ(proposes_line(row.tip), !row.line.empty()) << "a row gives the line its tip proposes, and only then";
  if (row.line.empty()) return;
  if (row.gives) {
    EXPECT_EQ(grammar_test::outcome(row.line), debug_string(*row.gives));
  } else {
    const auto lacking = parse_command_line(grammar_test::command_line(row.line));
    ASSERT_FALSE(lacking) << "parsed as " << grammar_test::outcome(row.line);
    EXPECT_EQ(lacking.error().kind(), ErrorKind::ArgumentMissing) << lacking.error().message();
  }
}

INSTANTIATE_TEST_SUITE_P(Vorn, Tips, testing::ValuesIn(tip_rows), vorn::test::row_name);

}  // namespace error_text
