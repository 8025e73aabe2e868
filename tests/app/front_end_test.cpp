// The `vorn` executable run as a child process: exit status, which stream
// gets the text, and the text itself.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cmdline/help.hpp"
#include "run_program.hpp"
#include "strict_utf8.hpp"
#include "vorn/grammar.hpp"

namespace {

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
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The help of the command reached by `path`, as shown for the program "vorn".
std::string help_of(const std::vector<std::string_view>& path) {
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
  return cmdline::render_help(*command, shown);
}

const std::string more_info = "For more information, try '--help'.\n";
const std::string send_usage = "Usage: vorn send [OPTIONS] <TARGET> [FROM]\n\n";
const std::string sned_error =
    "error: unrecognized subcommand 'sned'\n\n"
    "tip: a similar subcommand exists: 'send'\n\n"
    "Usage: vorn [COMMAND]\n\n" + more_info;

std::vector<Case> cases() {
  return {
      {"success", {"vorn", "send", "a"}, 0, Stream::Out,
       "Send { target: \"a\", from: None, reply_to: None, deferred: false }\n"},
      {"success_through_alias", {"vorn", "deliver", "a", "b"}, 0, Stream::Out,
       "Send { target: \"a\", from: Some(\"b\"), reply_to: None, deferred: false }\n"},
      {"success_live", {"vorn", "live", "start", "a1", "--period", "30"}, 0, Stream::Out,
       "Live { command: Start { id: \"a1\", period: Some(30) } }\n"},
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
       {"error: unrecognized subcommand 'ab\\u{200B}cd'"}},
      {"argument_zero_path", {"/some/dir/vorn", "sned", "x"}, 2, Stream::Err, sned_error},
      {"argument_zero_other_name", {"/opt/tools/vx", "send"}, 2, Stream::Err, "",
       {"\nUsage: vx send [OPTIONS] <TARGET> [FROM]\n"}},
      {"argument_zero_empty", {"", "send"}, 2, Stream::Err, "", {"\nUsage: vorn send "}},
      {"argument_zero_invalid_utf8", {"/bin/v\xff", "send"}, 2, Stream::Err, "", {"\nUsage: vorn send "}},
      {"no_argument_zero", {}, 2, Stream::Err, help_of({})},
  };
}

class FrontEnd : public testing::TestWithParam<Case> {};

TEST_P(FrontEnd, ShowsOutcome) {
  const Case& c = GetParam();
  const auto outcome = run_program(VORN_EXE, c.argv);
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
