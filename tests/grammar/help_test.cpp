// Help and version requests: golden help texts compared whole, and the
// requests that must show the same text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "outcome.hpp"
#include "row_name.hpp"

namespace {

using vorn::cli::ErrorKind;

// The error of a command line that must not parse; one that parses fails the
// test and yields an error that matches no expectation.
vorn::cli::ParseError error_of(const std::vector<std::string>& words) {
  auto cli = vorn::cli::parse_command_line(grammar_test::command_line(words));
  if (cli) {
    ADD_FAILURE() << testing::PrintToString(words) << " parsed as " << grammar_test::outcome(words);
    return vorn::cli::ParseError(cmdline::facts::Conflict{});
  }
  return cli.error();
}

struct Golden {
  const char* name;
  std::vector<std::string> words;
  const char* text;
};

void PrintTo(const Golden& golden, std::ostream* out) { *out << golden.name; }

class GoldenHelp : public testing::TestWithParam<Golden> {};

TEST_P(GoldenHelp, IsShownWhole) {
  const vorn::cli::ParseError error = error_of(GetParam().words);
  EXPECT_EQ(error.kind(), ErrorKind::HelpRequested);
  EXPECT_EQ(error.message(), GetParam().text);
}

const Golden goldens[] = {
    {"root", {"--help"}, R"(Carrier vorn messaging for Claude Code

Usage: vorn <COMMAND>

Commands:
  setup                 Register a perch (listener inbox)
  poll                  Poll for incoming messages
  send                  Send a message to a target perch (fire-and-forget)
  ring                  Send a message and wait for reply (alias: ask)
  list                  List active perches
  whoami                Identify which active perch belongs to this session
  stop                  Stop a perch or all perches
  cleanup-session       Clean up a session
  gsd-setup             Set up GSD workflow
  reboot                Reboot an agent
  session-resume        Resume a session
  plugin-session-start  Plugin SessionStart hook handler (env var injection + session-resume)
  live                  Live agent subcommands
  new-alarm             Schedule a one-shot timed reminder (formerly the live-scoped timed-pulse subcommand; relocated under $VORN because the Self listener owns firing. See Phase 18.7)
  list-working          List active working perches
  doctor                Run diagnostic checks on vorn/rlx health
  help                  Print this message or the help of the given subcommand(s)

Options:
  -h, --help     Print help
  -V, --version  Print version
)"},
    {"live", {"live", "--help"}, R"(Live agent subcommands

Usage: vorn live <COMMAND>

Commands:
  start            Start a live agent
  stop             Stop a live agent or all live agents
  list             List live agents
  commune          Send a communal update (reads message body from stdin)
  pulse-wait       Wait for a pulse
  list-psyches     List psyche processes
  context-save     Save context for a live agent
  psyche-download  Download psyche state
  clear-psyche     Clear psyche state
  revive           Revive a live agent
  boot-spine       Start the Spine supervisor
  signoff          Graceful signoff with INIT_SIGNOFF
  amend-signoff    Amend Psyche context after signoff with additional notes
  fork             Fork an existing live agent's psyche state to a new ID and start it. Copies {src}.md and {src}-memformat.xml from psyche_dir, then runs `live start <new_id>`. Both ids are validated against id_validate regex
  pick-spec        Build an AskUserQuestion-ready JSON spec for /rlx:live no-arg picker. Without --resolve, emits an `auto`/`pick`/`prompt-new` spec based on project-local repo history. With --resolve <name>, emits a `resolve` spec describing cross-repo collision state for that name
  help             Print this message or the help of the given subcommand(s)

Options:
  -h, --help  Print help
)"},
    {"poll", {"poll", "--help"}, R"(Poll for incoming messages

Usage: vorn poll [OPTIONS] <ID> [MODE]

Arguments:
  <ID>
  [MODE]  [default: listen]

Options:
      --setup
      --live
      --psyche
      --timeout <TIMEOUT>                TCP accept timeout in milliseconds (default: 500) [default: 500]
      --session-id <SESSION_ID>          Use this session ID instead of generating one (accepts Claude Code UUID)
      --pulse-interval <PULSE_INTERVAL>  Pulse interval in seconds. Emit PULSE_TRIGGER and exit after this many seconds with no message
      --once                             Exit after delivering one event (legacy one-shot mode for Bash fallback callers). Default behavior is stream mode (long-running, one <EVENT> line per delivery)
  -h, --help                             Print help
)"},
    {"live_fork", {"live", "fork", "--help"}, R"(Fork an existing live agent's psyche state to a new ID and start it. Copies {src}.md and {src}-memformat.xml from psyche_dir, then runs `live start <new_id>`. Both ids are validated against id_validate regex

Usage: vorn live fork [OPTIONS] <SRC> <NEW_ID>

Arguments:
  <SRC>     Source agent ID — must have an existing context file in psyches/tracked/
  <NEW_ID>  New agent ID — must not already have an vornery perch

Options:
      --period <PERIOD>
  -h, --help             Print help
)"},
};

INSTANTIATE_TEST_SUITE_P(Goldens, GoldenHelp, testing::ValuesIn(goldens), vorn::test::row_name);

// Every way of asking for a command's help shows the same text; so does a
// command that shows its help when given nothing.
TEST(HelpRequests, ShowTheSameTextAsHelpSwitch) {
  struct Same {
    std::vector<std::string> words;
    std::vector<std::string> help_switch_words;
    ErrorKind kind;
  };
  const Same cases[] = {
      {{}, {"--help"}, ErrorKind::HelpOnEmpty},
      {{"-h"}, {"--help"}, ErrorKind::HelpRequested},
      {{"help"}, {"--help"}, ErrorKind::HelpRequested},
      {{"live"}, {"live", "--help"}, ErrorKind::HelpOnEmpty},
      {{"help", "live"}, {"live", "--help"}, ErrorKind::HelpRequested},
      {{"help", "live", "start"}, {"live", "start", "--help"}, ErrorKind::HelpRequested},
      {{"help", "deliver"}, {"send", "--help"}, ErrorKind::HelpRequested},
      {{"help", "-h"}, {"help", "help"}, ErrorKind::HelpRequested},
      {{"help", "--help"}, {"help", "help"}, ErrorKind::HelpRequested},
  };
  for (const Same& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.words));
    const vorn::cli::ParseError error = error_of(c.words);
    EXPECT_EQ(error.kind(), c.kind);
    EXPECT_EQ(error.message(), error_of(c.help_switch_words).message());
  }
}

TEST(HelpRequests, VersionNamesTheProgram) {
  for (const char* word : {"-V", "--version"}) {
    const vorn::cli::ParseError error = error_of({word});
    EXPECT_EQ(error.kind(), ErrorKind::VersionRequested) << word;
    EXPECT_EQ(error.message(), "vorn 1.9.11\n") << word;
  }
}

// Help laid out at a width: every line fits unless it is a single word, and
// the words are those of the unwrapped text, in order.

std::vector<std::string> words_of(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Columns of a line of these pages, whose characters are all one column wide:
// the code points, counted by their UTF-8 lead bytes.
std::size_t columns_of(std::string_view line) {
  std::size_t columns = 0;
  for (const char c : line) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return columns;
}

TEST(HelpAtWidth, FitsWithoutChangingAWord) {
  const std::vector<std::vector<std::string>> pages = {
      {"--help"}, {"live", "--help"}, {"live", "pick-spec", "--help"}, {"new-alarm", "--help"}};
  for (const auto& page : pages) {
    const vorn::cli::ParseError error = error_of(page);
    const std::string unwrapped = error.render(0);
    EXPECT_EQ(unwrapped, error.message());
    for (const std::size_t width : {100, 80, 60, 30}) {
      SCOPED_TRACE(testing::PrintToString(page) + " at " + std::to_string(width));
      const std::string wrapped = error.render(width);
      EXPECT_EQ(words_of(wrapped), words_of(unwrapped));
      std::istringstream lines(wrapped);
      for (std::string line; std::getline(lines, line);) {
        if (columns_of(line) > width) {
          EXPECT_EQ(words_of(line).size(), 1U) << "too wide: '" << line << "'";
        }
      }
    }
  }
}

TEST(HelpAtWidth, RootAt80) {
  EXPECT_EQ(error_of({"--help"}).render(80), R"(Carrier vorn messaging for Claude Code

Usage: vorn <COMMAND>

Commands:
  setup                 Register a perch (listener inbox)
  poll                  Poll for incoming messages
  send                  Send a message to a target perch (fire-and-forget)
  ring                  Send a message and wait for reply (alias: ask)
  list                  List active perches
  whoami                Identify which active perch belongs to this session
  stop                  Stop a perch or all perches
  cleanup-session       Clean up a session
  gsd-setup             Set up GSD workflow
  reboot                Reboot an agent
  session-resume        Resume a session
  plugin-session-start  Plugin SessionStart hook handler (env var injection +
                        session-resume)
  live                  Live agent subcommands
  new-alarm             Schedule a one-shot timed reminder (formerly the
                        live-scoped timed-pulse subcommand; relocated under
                        $VORN because the Self listener owns firing. See Phase
                        18.7)
  list-working          List active working perches
  doctor                Run diagnostic checks on vorn/rlx health
  help                  Print this message or the help of the given
                        subcommand(s)

Options:
  -h, --help     Print help
  -V, --version  Print version
)");
}

// The lines of the root help's command list, each reduced to its first word.
std::vector<std::string> listed_commands() {
  std::istringstream help(error_of({"--help"}).message());
  std::vector<std::string> names;
  bool in_commands = false;
  for (std::string line; std::getline(help, line);) {
    if (line == "Commands:") in_commands = true;
    else if (line.empty()) in_commands = false;
    else if (in_commands) names.push_back(line.substr(2, line.find(' ', 2) - 2));
  }
  return names;
}

TEST(HelpRequests, RootListsNoHiddenCommandOrAlias) {
  const std::vector<std::string> names = listed_commands();
  EXPECT_THAT(names, testing::IsSupersetOf({"send", "ring", "live"}));
  for (const char* hidden : {"deliver", "ask", "signoff", "stash", "reply", "hook-subagent-start", "hook-subagent-stop",
                             "_psyche-wrapper", "_spine-wrapper", "_touch-wrapper", "hook-check", "hook-idle",
                             "hook-prompt", "_echo-commune"}) {
    EXPECT_THAT(names, testing::Not(testing::Contains(hidden)));
  }
}

}  // namespace
