// The `vorn` executable run as a child process: exit status, which stream
// gets the text, and the text itself.
#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "child_environment.hpp"
#include "conformance_vectors.hpp"
#include "row_name.hpp"
#include "run_program.hpp"
#include "strict_utf8.hpp"
#include "terminal.hpp"
#include "vorn/cli.hpp"
#include "vorn/cmdline/help.hpp"
#include "vorn/grammar.hpp"

#if !defined(_WIN32)
extern char** environ;
#endif

namespace {

using vorn::cli::Send;
using vorn::test::command_line_can_carry;
using vorn::test::conformance_row;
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
// at `width` columns; by default as laid out for a pipe.
std::string help_of(const std::vector<std::string_view>& path, std::size_t width = vorn::app::widest_layout) {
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

// What vorn prints for a command line that parses to `command`.
std::string printed(const vorn::cli::Commands& command) { return vorn::cli::debug_string(command) + "\n"; }

// A command line of the conformance vectors, which vorn runs and prints the
// rendering of.
Case success(std::string name, const vorn::test::ConformanceRow& row) {
  return {std::move(name), vorn::test::words_of(row), 0, Stream::Out, std::string(row.outcome) + "\n"};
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
      success("success", conformance_row("parse_send_without_from")),
      success("success_through_alias", conformance_row("parse_deliver_alias")),
      success("success_live", conformance_row("parse_live_start_period")),
      // Arrives as UTF-8 and leaves as UTF-8 bytes, on Windows too, where a
      // program's plain argv is in the ANSI code page.
      {"non_ascii_arguments", {"vorn", "send", "h\u00e9llo", "\u65e5\u672c\U0001F600"}, 0, Stream::Out,
       printed(Send{.target = "h\u00e9llo", .from = "\u65e5\u672c\U0001F600", .reply_to = {}})},
      // Spaces, quotes, backslashes and an empty word arrive as they were
      // given, on Windows through one command line that must be quoted.
      {"words_that_need_quoting", {"vorn", "send", "a b\\", R"(say "hi" \\")", "--reply-to", ""}, 0, Stream::Out,
       printed(Send{.target = "a b\\", .from = R"(say "hi" \\")", .reply_to = ""})},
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
      // A positional value that starts with '-' needs '--' before it.
      {"dash_word_for_positional", {"vorn", "send", "-x"}, 2, Stream::Err,
       "error: unexpected argument '-x' found\n\ntip: to pass '-x' as a value, put '--' before it\n\n" + send_usage +
           more_info},
      // Not when a later word would be read differently after it: '-h' would become a value.
      {"dash_word_before_switch", {"vorn", "send", "--bogus", "-h"}, 2, Stream::Err,
       "error: unexpected argument '--bogus' found\n\n" + send_usage + more_info},
      {"negative_number_for_positional", {"vorn", "live", "pulse-wait", "-5"}, 2, Stream::Err, "",
       {"error: unexpected argument '-5' found\n\ntip: '<SECONDS>' takes a whole number from 0 up\n\n"}},
      // A huge word is cut in the middle and its size given.
      {"long_word_cut", {"vorn", "send", "a", "b", std::string(20000, 'x')}, 2, Stream::Err, "",
       {"error: unexpected argument '" + std::string(25, 'x') + "\u2026" + std::string(25, 'x') +
        "' (20000 bytes) found\n\n"}},
      // A word that fits however narrow the terminal is shown whole, without its size.
      {"short_word_not_cut", {"vorn", "sned"}, 2, Stream::Err, "", {"       'sned'\n\ntip:"}, {"COLUMNS=1"}},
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
                         vorn::test::row_name);

// Standard output that cannot be written: the program says so on standard
// error and ends with status 1, never by a signal. A reader that closed the
// pipe has seen enough: status 1 as well, and nothing shown.
TEST(FrontEndOutput, FailedWriteToStdoutIsReported) {
  const std::vector<std::vector<std::string>> argvs = {{"vorn", "send", "a"}, {"vorn", "--help"}};
  for (const StdoutSetup setup : {StdoutSetup::Closed, StdoutSetup::Full, StdoutSetup::BrokenPipe}) {
    for (const auto& argv : argvs) {
      SCOPED_TRACE(testing::Message() << "stdout setup " << static_cast<int>(setup) << ", " << argv[1]);
      const auto outcome = run_program(VORN_EXE, argv, setup);
      ASSERT_TRUE(outcome.has_value());
      EXPECT_EQ(outcome->status, 1);
      if (setup == StdoutSetup::BrokenPipe) {
        EXPECT_EQ(outcome->err, "");
      } else {
        EXPECT_TRUE(outcome->err.starts_with("error: cannot write to standard output: ")) << outcome->err;
      }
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

#if !defined(_WIN32)
// The form a tip offers to paste, given to a POSIX shell, passes the word
// exactly: quotes, backslashes, spaces and what a shell would expand.
TEST(FrontEndTips, PasteFormsSurviveTheShell) {
  const std::string words[] = {"-it's", R"(-a\b)", "-a b", R"(-"q")", "-$(echo x)", "-`id`", "-*", "-!x", "-''"};
  for (const std::string& word : words) {
    SCOPED_TRACE(word);
    const auto outcome = run_program(VORN_EXE, {"vorn", "send", "a", "--reply-to", word});
    ASSERT_TRUE(outcome.has_value());
    const std::string_view use = ", use ";
    const std::size_t start = outcome->err.find(use);
    ASSERT_NE(start, std::string::npos) << outcome->err;
    const std::size_t end = outcome->err.find('\n', start);
    const std::string form = outcome->err.substr(start + use.size(), end - start - use.size());
    const auto shell = run_program("/bin/sh", {"sh", "-c", "printf '%s' " + form});
    ASSERT_TRUE(shell.has_value());
    EXPECT_EQ(shell->out, "--reply-to=" + word) << "pasted: " << form;
  }
}

// One output stream on a terminal (a pseudo-terminal) and the other on a
// pipe: each stream's text is laid out for that stream alone.

constexpr unsigned short terminal_columns = 60;

struct Shown {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs vorn with `argv` (argument zero first), `terminal` on a terminal
// terminal_columns wide and the other stream on a pipe, colour off and
// COLUMNS unset. The terminal's CR LF line ends are read back as LF.
std::optional<Shown> run_beside_terminal(const std::vector<std::string>& argv, Stream terminal) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return std::nullopt;
  const char* slave_name = ::ptsname(master);
  const int slave = slave_name == nullptr ? -1 : ::open(slave_name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  int pipe_fds[2];
  if (slave < 0 || ::pipe2(pipe_fds, O_CLOEXEC) != 0) return std::nullopt;
  winsize size{};
  size.ws_col = terminal_columns;
  size.ws_row = 24;
  ::ioctl(slave, TIOCSWINSZ, &size);

  std::vector<std::string> current;
  for (char** entry = environ; *entry != nullptr; ++entry) current.emplace_back(*entry);
  std::vector<std::string> environment = vorn::test::child_environment(current, {"TERM=xterm", "NO_COLOR=1"});
  std::vector<std::string> arguments = argv;
  auto pointers = [](std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& text : strings) out.push_back(text.data());
    out.push_back(nullptr);
    return out;
  };
  std::vector<char*> argv_pointers = pointers(arguments);
  std::vector<char*> environment_pointers = pointers(environment);

  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    const int out_fd = terminal == Stream::Out ? slave : pipe_fds[1];
    const int err_fd = terminal == Stream::Err ? slave : pipe_fds[1];
    if (::dup2(out_fd, STDOUT_FILENO) < 0 || ::dup2(err_fd, STDERR_FILENO) < 0) ::_exit(126);
    ::execve(VORN_EXE, argv_pointers.data(), environment_pointers.data());
    ::_exit(127);
  }
  ::close(slave);
  ::close(pipe_fds[1]);
  Shown shown;
  std::string from_terminal;
  std::string from_pipe;
  vorn::test::drain(master, from_terminal, pipe_fds[0], from_pipe);
  ::close(master);
  ::close(pipe_fds[0]);
  int wait_status = 0;
  if (::waitpid(child, &wait_status, 0) != child || !WIFEXITED(wait_status)) return std::nullopt;
  shown.status = WEXITSTATUS(wait_status);
  std::erase(from_terminal, '\r');
  (terminal == Stream::Out ? shown.out : shown.err) = std::move(from_terminal);
  (terminal == Stream::Out ? shown.err : shown.out) = std::move(from_pipe);
  return shown;
}

struct TerminalCase {
  const char* name;
  std::vector<std::string> argv;
  Stream terminal;  // the stream on the terminal; the other is a pipe
  Stream shown_on;  // where the help goes
  std::vector<std::string_view> help_of;
  std::size_t width;  // the width the help must be laid out at
};

void PrintTo(const TerminalCase& c, std::ostream* os) { *os << c.name; }

const TerminalCase terminal_cases[] = {
    // Help asked for goes to standard output.
    {"help_on_terminal", {"vorn", "poll", "-h"}, Stream::Out, Stream::Out, {"poll"}, terminal_columns},
    {"help_on_pipe_beside_terminal", {"vorn", "poll", "-h"}, Stream::Err, Stream::Out, {"poll"},
     vorn::app::widest_layout},
    // Help for an empty command line goes to standard error.
    {"help_on_empty_on_terminal", {"vorn"}, Stream::Err, Stream::Err, {}, terminal_columns},
    {"help_on_empty_on_pipe_beside_terminal", {"vorn"}, Stream::Out, Stream::Err, {}, vorn::app::widest_layout},
};

class BesideTerminal : public testing::TestWithParam<TerminalCase> {};

TEST_P(BesideTerminal, LaysOutForItsOwnStream) {
  const TerminalCase& c = GetParam();
  // The two widths must lay the help out differently, or the case proves nothing.
  ASSERT_NE(help_of(c.help_of, terminal_columns), help_of(c.help_of, vorn::app::widest_layout));
  const auto shown = run_beside_terminal(c.argv, c.terminal);
  ASSERT_TRUE(shown.has_value()) << "could not run " << VORN_EXE << " beside a pseudo-terminal";
  EXPECT_EQ(shown->status, c.shown_on == Stream::Out ? 0 : 2);
  EXPECT_EQ(c.shown_on == Stream::Out ? shown->out : shown->err, help_of(c.help_of, c.width));
  EXPECT_EQ(c.shown_on == Stream::Out ? shown->err : shown->out, "");
}

INSTANTIATE_TEST_SUITE_P(Vorn, BesideTerminal, testing::ValuesIn(terminal_cases),
                         vorn::test::row_name);

#endif

}  // namespace
