// Errors of the vorn grammar as they are shown, compared whole: the tips
// that say what to do when an option's value was read as a switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outcome.hpp"

namespace {

std::string shown(const std::vector<std::string>& words) {
  auto cli = vorn::cli::parse_command_line(grammar_test::command_line(words));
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

}  // namespace
