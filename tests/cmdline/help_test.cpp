// Help, usage and version texts, compared whole, and the ways to ask for them.
#include <gtest/gtest.h>

#include "test_tree.hpp"
#include "test_arena.hpp"

namespace cmdline::test {
namespace {

// Runs command lines against the shared test tree and reads the help or version text from the
// error side of the result, because a request for help ends a parse as a failure with its own
// ErrorKind. The page constants hold the expected texts, help_cases pairs them with words that ask
// for them, and one loop checks that table. The later tests cover hidden names, wrong words after
// help and a command that defines its own help, then call the render functions directly, without a
// parse.
constexpr std::string_view root_help =
    "Test program for the parser\n"
    "\n"
    "Usage: prog [COMMAND]\n"
    "\n"
    "Commands:\n"
    "  send   Send a message\n"
    "  types  One switch per value type\n"
    "  leaf   Every kind of argument\n"
    "  live   Live subcommands\n"
    "  mixed  A positional before subcommands\n"
    "  pick   Choose one colour\n"
    "  help   Print this message or the help of the given subcommand(s)\n"
    "\n"
    "Options:\n"
    "  -h, --help     Print help\n"
    "  -V, --version  Print version\n";

// Each section aligns its descriptions two columns past its own longest name: column 14 under
// Arguments, set by [WORDS]..., and column 27 under Options. A row without a description ends at
// its name, with no trailing spaces. Only the root page lists -V.
constexpr std::string_view leaf_help =
    "Every kind of argument\n"
    "\n"
    "Usage: prog leaf [OPTIONS] <ID> [MODE] [WORDS]...\n"
    "\n"
    "Arguments:\n"
    "  <ID>        The identifier\n"
    "  [MODE]      [default: listen]\n"
    "  [WORDS]...\n"
    "\n"
    "Options:\n"
    "      --timeout <TIMEOUT>  How long to wait [default: 500]\n"
    "  -m, --message <MESSAGE>  Text to send\n"
    "  -a, --all                Act on everything\n"
    "  -c <COUNT>               How many\n"
    "      --file <FILE>\n"
    "  -h, --help               Print help\n";

constexpr std::string_view live_help =
    "Live subcommands\n"
    "\n"
    "Usage: prog live <COMMAND>\n"
    "\n"
    "Commands:\n"
    "  start  Start an agent\n"
    "  stop   Stop an agent\n"
    "  help   Print this message or the help of the given subcommand(s)\n"
    "\n"
    "Options:\n"
    "  -h, --help  Print help\n";

constexpr std::string_view start_help =
    "Start an agent\n"
    "\n"
    "Usage: prog live start <NAME>\n"
    "\n"
    "Arguments:\n"
    "  <NAME>\n"
    "\n"
    "Options:\n"
    "  -h, --help  Print help\n";

// The built-in help command has a page of its own, without an Options section: after help, even
// --help is read as a subcommand name.
constexpr std::string_view live_help_help =
    "Print this message or the help of the given subcommand(s)\n"
    "\n"
    "Usage: prog live help [COMMAND]...\n"
    "\n"
    "Arguments:\n"
    "  [COMMAND]...  Print help for the subcommand(s)\n";

struct HelpCase {
  std::vector<std::string> words;
  ErrorKind kind;
  std::string_view text;
  // Kept apart from text because the two can differ: for "live help help" the page shows the usage
  // of help itself, while the error's usage stays that of live.
  std::string_view usage;
};

const HelpCase help_cases[] = {
    {{}, ErrorKind::HelpOnEmpty, root_help, "Usage: prog [COMMAND]"},
    {{"--"}, ErrorKind::HelpOnEmpty, root_help, "Usage: prog [COMMAND]"},
    {{"--help"}, ErrorKind::HelpRequested, root_help, "Usage: prog [COMMAND]"},
    {{"-h"}, ErrorKind::HelpRequested, root_help, "Usage: prog [COMMAND]"},
    {{"help"}, ErrorKind::HelpRequested, root_help, "Usage: prog [COMMAND]"},
    {{"leaf", "x", "-h"}, ErrorKind::HelpRequested, leaf_help, "Usage: prog leaf [OPTIONS] <ID> [MODE] [WORDS]..."},
    {{"help", "leaf"}, ErrorKind::HelpRequested, leaf_help, "Usage: prog leaf [OPTIONS] <ID> [MODE] [WORDS]..."},
    {{"live"}, ErrorKind::HelpOnEmpty, live_help, "Usage: prog live <COMMAND>"},
    {{"help", "live"}, ErrorKind::HelpRequested, live_help, "Usage: prog live <COMMAND>"},
    {{"live", "help"}, ErrorKind::HelpRequested, live_help, "Usage: prog live <COMMAND>"},
    {{"help", "live", "start"}, ErrorKind::HelpRequested, start_help, "Usage: prog live start <NAME>"},
    {{"live", "start", "--help"}, ErrorKind::HelpRequested, start_help, "Usage: prog live start <NAME>"},
    {{"live", "help", "start"}, ErrorKind::HelpRequested, start_help, "Usage: prog live start <NAME>"},
    {{"help", "live", "help"}, ErrorKind::HelpRequested, live_help_help, "Usage: prog live <COMMAND>"},
    {{"live", "help", "help"}, ErrorKind::HelpRequested, live_help_help, "Usage: prog live <COMMAND>"},
    {{"--version"}, ErrorKind::VersionRequested, "prog 1.2.3\n", "Usage: prog [COMMAND]"},
    {{"-V"}, ErrorKind::VersionRequested, "prog 1.2.3\n", "Usage: prog [COMMAND]"},
};

TEST(Help, RequestsGiveTheWholeText) {
  const Command root = test_tree();
  for (const HelpCase& c : help_cases) {
    SCOPED_TRACE(joined(c.words));
    const auto result = parse_words(root, c.words);
    // Must come before the error() calls, which need a failed result. It leaves the whole test, so
    // the rows after a failing one are not run.
    ASSERT_FALSE(result);
    EXPECT_EQ(to_string(result.error().kind()), to_string(c.kind));
    EXPECT_EQ(result.error().message(), c.text);
    // Help and version texts render unchanged, without the "error:" label and closing hint that
    // real errors get.
    EXPECT_EQ(result.error().render(), c.text);
    EXPECT_EQ(result.error().usage(), c.usage);
  }
}

TEST(Help, HiddenCommandsAndAliasesAreReachableButNotListed) {
  const Command root = test_tree();
  // The alias resolves to the command itself, so the page says "prog send" and not "prog deliver".
  EXPECT_EQ(parse_words(root, {"help", "deliver"}).error().message(), render_help(*root.find_subcommand("send"), "prog send"));
  EXPECT_EQ(parse_words(root, {"help", "hook"}).error().message(),
            "Hidden hook handler\n\nUsage: prog hook\n\nOptions:\n  -h, --help  Print help\n");
  EXPECT_EQ(parse_words(root, {"help", "live", "secret"}).error().kind(), ErrorKind::HelpRequested);
}

// Words after help are followed down the tree until one names nothing, and the usage is that of
// the last command reached. In "help send x" that is send. In "help help live" it stays the root,
// since the built-in help has no subcommands. "help send help" fails because send has no
// subcommands and so no built-in help.
TEST(Help, WordsAfterHelpMustNameSubcommands) {
  const Command root = test_tree();
  const std::pair<std::vector<std::string>, std::string_view> cases[] = {
      {{"help", "bogus"}, "Usage: prog [COMMAND]"},
      {{"help", "help", "live"}, "Usage: prog [COMMAND]"},
      {{"help", "send", "x"}, "Usage: prog send [OPTIONS] <TARGET> [FROM]"},
      {{"help", "send", "help"}, "Usage: prog send [OPTIONS] <TARGET> [FROM]"},
      {{"live", "help", "strat"}, "Usage: prog live <COMMAND>"},
      {{"help", "--help"}, "Usage: prog [COMMAND]"},
  };
  for (const auto& [words, usage] : cases) {
    SCOPED_TRACE(joined(words));
    const auto result = parse_words(root, words);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind(), ErrorKind::UnknownSubcommand);
    // The expected message is built from the last word, so a new row must end with the word that
    // fails.
    EXPECT_EQ(result.error().message(), "unrecognized subcommand '" + words.back() + "'");
    EXPECT_EQ(result.error().usage(), usage);
  }
  EXPECT_EQ(parse_words(root, {"live", "help", "strat"}).error().tip(), "a similar subcommand exists: 'start'");
}

TEST(Help, HelpIsOnlyBuiltInWhereThereAreSubcommands) {
  const Command root = test_tree();
  // Without subcommands in send, "help" is an ordinary word and fills the target.
  EXPECT_EQ(render(root, parse_words(root, {"send", "help"})), R"(prog() send(target="help" deferred=false))");
  // A real subcommand called help takes the place of the built-in one.
  Command own = Command("prog", test_arena()).subcommand(Command("help", test_arena()).about("Our own help"));
  // Unlike parse_words, parse takes argument zero as well, hence the leading "prog".
  EXPECT_EQ(render(own, parse(own, std::vector<std::string>{"prog", "help"})), "prog() help()");
  // ... and help lists it once.
  EXPECT_EQ(render_help(own, "prog"),
            "Usage: prog [COMMAND]\n\nCommands:\n  help  Our own help\n\nOptions:\n  -h, --help  Print help\n");
}

TEST(Help, UsageLines) {
  const Command root = test_tree();
  // [OPTIONS] appears only for a command's own switches: the root has just -h and -V and goes
  // without it, while types gets it.
  EXPECT_EQ(render_usage(root, "prog"), "Usage: prog [COMMAND]");
  EXPECT_EQ(render_usage(*root.find_subcommand("mixed"), "prog mixed"), "Usage: prog mixed [FIRST] [COMMAND]");
  EXPECT_EQ(render_usage(*root.find_subcommand("types"), "x types"), "Usage: x types [OPTIONS]");
  // A required trailing list shows as <FILES>..., where the optional one in leaf shows as
  // [WORDS]....
  const Command lists = Command("l", test_arena()).args({Arg::positional("files").required().trailing()});
  EXPECT_EQ(render_usage(lists, "l"), "Usage: l <FILES>...");
  EXPECT_EQ(render_help(lists, "l"), "Usage: l <FILES>...\n\nArguments:\n  <FILES>...\n\nOptions:\n  -h, --help  Print help\n");
  EXPECT_EQ(render_version(root), "prog 1.2.3\n");
}

}  // namespace
}  // namespace cmdline::test
