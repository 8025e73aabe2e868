// The `vorn` executable run as a child process: exit status, which stream
// gets the text, and the text itself.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "vorn/cmdline/help.hpp"
#include "run_program.hpp"
#include "strict_utf8.hpp"
#include "vorn/grammar.hpp"

namespace {

using vorn::test::command_line_can_carry;
using vorn::test::is_strict_utf8;
using vorn::test::Outcome;
using vorn::test::run_program;
using vorn::test::StdoutSetup;

enum class Stream { Out, Err };

struct Case {
  std::string name;
  std::vector<std::string> argv;  // argument zero first
  int status;
  Stream stream;                   // where the text goes; the other stream stays empty
  std::string text;                // the whole text, or empty to check only `excerpts`
  std::vector<std::string> excerpts = {};
  std::vector<std::string> environment = {};  // "NAME=value" given to the child
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The help of the command reached by `path`, as shown for the program "vorn"
// at `width` columns (0: no wrapping).
std::string help_of(const std::vector<std::string_view>& path, std::size_t width = 0) {
  const cmdline::Definition definition = vorn::cli::build_command();
  const cmdline::Command* command = &definition.root();
  std::string shown = "vorn";
  for (const auto word : path) {
    command = command->find_subcommand(word);
    if (command == nullptr) {
      ADD_FAILURE() << "no subcommand " << word;
      return {};
    }
    shown += ' ';
    shown += word;
  }
  return cmdline::plain_text(cmdline::layout_help(cmdline::help_page(*command, shown), width));
}

const std::string more_info = "For more information, try '--help'.\n";
const std::string send_usage = "Usage: vorn send [OPTIONS] <TARGET> [FROM]\n\n";
const std::string sned_error =
    "error: unrecognized subcommand 'sned'\n\n"
    "tip: a similar subcommand exists: 'send'\n\n"
    "Usage: vorn <COMMAND>\n\n" + more_info;
const std::string sned_error_coloured =
    "\x1b[1;31merror:\x1b[0m unrecognized subcommand '\x1b[33msned\x1b[0m'\n\n"
    "\x1b[32mtip:\x1b[0m a similar subcommand exists: '\x1b[32msend\x1b[0m'\n\n"
    "\x1b[1;4mUsage:\x1b[0m \x1b[1mvorn\x1b[0m <COMMAND>\n\n"
    "For more information, try '\x1b[1m--help\x1b[0m'.\n";

std::vector<Case> cases() {
  return {
      {"success", {"vorn", "send", "a"}, 0, Stream::Out,
       "Send { target: \"a\", from: None, reply_to: None, deferred: false }\n"},
      {"success_through_alias", {"vorn", "deliver", "a", "b"}, 0, Stream::Out,
       "Send { target: \"a\", from: Some(\"b\"), reply_to: None, deferred: false }\n"},
      {"success_live", {"vorn", "live", "start", "a1", "--period", "30"}, 0, Stream::Out,
       "Live { command: Start { id: \"a1\", period: Some(30) } }\n"},
      // Arrives as UTF-8 and leaves as UTF-8 bytes, on Windows too, where a
      // program's plain argv is in the ANSI code page.
      {"non_ascii_arguments", {"vorn", "send", "h\u00e9llo", "\u65e5\u672c\U0001F600"}, 0, Stream::Out,
       "Send { target: \"h\u00e9llo\", from: Some(\"\u65e5\u672c\U0001F600\"), reply_to: None, deferred: false }\n"},
      // Spaces, quotes, backslashes and an empty word arrive as they were
      // given, on Windows through one command line that must be quoted.
      {"words_that_need_quoting", {"vorn", "send", "a b\\", R"(say "hi" \\")", "--reply-to", ""}, 0, Stream::Out,
       R"(Send { target: "a b\\", from: Some("say \"hi\" \\\\\""), reply_to: Some(""), deferred: false })" "\n"},
      {"help_switch", {"vorn", "--help"}, 0, Stream::Out, help_of({})},
      {"help_command", {"vorn", "help", "live"}, 0, Stream::Out, help_of({"live"})},
      {"help_of_subcommand", {"vorn", "send", "-h"}, 0, Stream::Out, help_of({"send"})},
      {"version", {"vorn", "--version"}, 0, Stream::Out, "vorn 1.9.11\n"},
      {"help_when_empty", {"vorn"}, 2, Stream::Err, help_of({})},
      {"help_when_live_empty", {"vorn", "live"}, 2, Stream::Err, help_of({"live"})},
      {"unknown_subcommand", {"vorn", "sned", "x"}, 2, Stream::Err, sned_error},
      {"missing_argument", {"vorn", "send"}, 2, Stream::Err,
       "error: the following required arguments were not provided: <TARGET>\n\n" + send_usage + more_info},
      {"unexpected_word", {"vorn", "send", "x", "y", "z"}, 2, Stream::Err,
       "error: unexpected argument 'z' found\n\n" + send_usage + more_info},
      {"bad_number", {"vorn", "poll", "a", "--timeout", "x"}, 2, Stream::Err, "",
       {"error: invalid value 'x' for '--timeout <TIMEOUT>'", "\n\nUsage: vorn poll ", more_info}},
      {"unknown_switch", {"vorn", "poll", "a", "--tiemout", "1"}, 2, Stream::Err, "",
       {"error: unexpected argument '--tiemout' found\n\ntip: a similar argument exists: '--timeout'\n\n"}},
      {"invalid_utf8_value", {"vorn", "send", "\xff"}, 2, Stream::Err, "", {"error: ", "\\xFF", send_usage}},
      {"invalid_utf8_subcommand", {"vorn", "s\xc3(d"}, 2, Stream::Err, "",
       {"error: unrecognized subcommand 's\\xC3(d'"}},
      {"format_character_in_subcommand", {"vorn", "ab\u200bcd"}, 2, Stream::Err, "",
       {"error: unrecognized subcommand 'ab\\u{200b}cd'"}},
      {"argument_zero_path", {"/some/dir/vorn", "sned", "x"}, 2, Stream::Err, sned_error},
      {"argument_zero_other_name", {"/opt/tools/vx", "send"}, 2, Stream::Err, "",
       {"\nUsage: vx send [OPTIONS] <TARGET> [FROM]\n"}},
      {"argument_zero_empty", {"", "send"}, 2, Stream::Err, "", {"\nUsage: vorn send "}},
      {"argument_zero_invalid_utf8", {"/bin/v\xff", "send"}, 2, Stream::Err, "", {"\nUsage: vorn send "}},
      {"no_argument_zero", {}, 2, Stream::Err, help_of({})},
      // Presentation: COLUMNS sets the width on any stream; colour only when forced here.
      {"help_at_columns", {"vorn", "live", "--help"}, 0, Stream::Out, help_of({"live"}, 60), {}, {"COLUMNS=60"}},
      {"error_at_columns", {"vorn", "send", "a", "--reply-to", "-x"}, 2, Stream::Err,
       "error: a value is required for\n"
       "       '--reply-to <REPLY_TO>' but none\n"
       "       was supplied\n\n"
       "tip: to pass '-x' as the value, use\n"
       "     '--reply-to=-x'\n\n"
       "Usage: vorn send [OPTIONS] <TARGET>\n"
       "       [FROM]\n\n" + more_info, {}, {"COLUMNS=40"}},
      {"columns_not_a_number", {"vorn", "live", "--help"}, 0, Stream::Out, help_of({"live"}), {}, {"COLUMNS=60x"}},
      {"colour_forced", {"vorn", "sned"}, 2, Stream::Err, sned_error_coloured, {}, {"CLICOLOR_FORCE=1"}},
      {"escapes_inside_colour", {"vorn", "send", "a", "b", "\x1b[31m"}, 2, Stream::Err, "",
       {"unexpected argument '\x1b[33m\\u{1b}[31m\x1b[0m' found"}, {"CLICOLOR_FORCE=1"}},
      {"colour_force_zero", {"vorn", "sned"}, 2, Stream::Err, sned_error, {}, {"CLICOLOR_FORCE=0"}},
      {"no_color_wins", {"vorn", "sned"}, 2, Stream::Err, sned_error, {}, {"CLICOLOR_FORCE=1", "NO_COLOR=1"}},
  };
}

class FrontEnd : public testing::TestWithParam<Case> {};

TEST_P(FrontEnd, ShowsOutcome) {
  const Case& c = GetParam();
  if (!command_line_can_carry(c.argv)) {
    GTEST_SKIP() << "this platform's command line is UTF-16 text and cannot carry these words";
  }
  const auto outcome = run_program(VORN_EXE, c.argv, StdoutSetup::Pipe, c.environment);
  ASSERT_TRUE(outcome.has_value()) << "could not start " << VORN_EXE;
  EXPECT_EQ(outcome->status, c.status);

  const std::string& shown = c.stream == Stream::Out ? outcome->out : outcome->err;
  const std::string& other = c.stream == Stream::Out ? outcome->err : outcome->out;
  EXPECT_EQ(other, "") << "text on the wrong stream";
  ASSERT_FALSE(shown.empty());
  if (!c.text.empty()) {
    EXPECT_EQ(shown, c.text);
  }
  for (const std::string& excerpt : c.excerpts) {
    EXPECT_NE(shown.find(excerpt), std::string::npos) << "missing: " << excerpt << "\nin:\n" << shown;
  }
  EXPECT_TRUE(is_strict_utf8(shown)) << shown;
  EXPECT_EQ(shown.back(), '\n');
}

INSTANTIATE_TEST_SUITE_P(Vorn, FrontEnd, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& param) { return param.param.name; });

// Standard output that cannot be written: the program says so on standard
// error and ends with status 1, never by a signal.
TEST(FrontEndOutput, FailedWriteToStdoutIsReported) {
  const std::vector<std::vector<std::string>> argvs = {{"vorn", "send", "a"}, {"vorn", "--help"}};
  for (const StdoutSetup setup : {StdoutSetup::Closed, StdoutSetup::Full, StdoutSetup::BrokenPipe}) {
    for (const auto& argv : argvs) {
      SCOPED_TRACE(testing::Message() << "stdout setup " << static_cast<int>(setup) << ", " << argv[1]);
      const auto outcome = run_program(VORN_EXE, argv, setup);
      ASSERT_TRUE(outcome.has_value());
      EXPECT_EQ(outcome->status, 1);
      EXPECT_TRUE(outcome->err.starts_with("error: cannot write to standard output: ")) << outcome->err;
    }
  }
}

// An error goes to standard error whatever state standard output is in.
TEST(FrontEndOutput, ErrorsDoNotNeedStdout) {
  const auto outcome = run_program(VORN_EXE, {"vorn", "sned", "x"}, StdoutSetup::Closed);
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(outcome->status, 2);
  EXPECT_EQ(outcome->err, sned_error);
}

}  // namespace
