// The front end's own failures, as it shows them: one error line each, the
// user's words escaped and marked.
#include "program_errors.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "vorn/cmdline/error.hpp"

namespace vorn::app {
namespace {

using cmdline::Style;
using cmdline::StyledText;

// Each fact goes through program_message and then error_line, so the wording and the "error:"
// prefix are checked together.
TEST(ProgramErrors, AreErrorLines) {
  const std::pair<ProgramFacts, std::string> cases[] = {
      {facts::OutputNotWritten{"Broken pipe"}, "error: cannot write to standard output: Broken pipe\n"},
      {facts::FileNotWritten{"/tmp/a\x1b"}, "error: cannot write '/tmp/a\\u{1b}'\n"},
      {facts::NoCommandGiven{}, "error: no subcommand was given\n"},
      {facts::UnknownSetting{"SHELL_KIND", {"bash", "zsh", "fish"}, "tc\nsh"},
       "error: SHELL_KIND must be bash, zsh or fish, not 'tc\\nsh'\n"},
      {facts::UnknownSetting{"MODE", {"on", "off"}, ""}, "error: MODE must be on or off, not ''\n"},
  };
  for (const auto& [facts, text] : cases) EXPECT_EQ(plain_text(cmdline::error_line(program_message(facts))), text);
  // The plain-text comparison above cannot see styles, so one message is also compared run by run:
  // only the path is Offending, while its quotes stay Plain.
  EXPECT_TRUE(cmdline::error_line(program_message(facts::FileNotWritten{"x"})) ==
              StyledText({{Style::Error, "error:"},
                          {Style::Plain, " cannot write '"},
                          {Style::Offending, "x"},
                          {Style::Plain, "'\n"}}));
}

}  // namespace
}  // namespace vorn::app
