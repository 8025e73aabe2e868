// Completion of vorn command lines: what is offered at the cursor after the
// words before it, on a table of command lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "joined.hpp"
#include "offered.hpp"
#include "row_name.hpp"
#include "vorn/cmdline/complete.hpp"
#include "vorn/grammar.hpp"

namespace {

using vorn::test::offered;

// One row is a command line cut at the cursor and the whole answer expected there. The answer is
// compared as a single string, so the order of the candidates counts and an extra one fails the
// row; an empty string means that nothing at all is offered.
struct Row {
  const char* name;
  std::vector<std::string> words;  // before the cursor, after "vorn"
  std::string current;             // the word at the cursor
  // N is how far into the word at the cursor the file name begins: 0 when the word is the path
  // itself, 15 for "--message-file=no", since "--message-file=" is 15 characters long.
  std::string offered;             // candidates, space-separated, then "files@N" when file names are wanted
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter
// of a failing row, in place of a dump of the struct's bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// The definition is a function-local static, built on the first call and kept until the program
// ends, so the reference returned here, and the commands reached through it, outlive every test.
const cmdline::Command& completed_root() {
  static const cmdline::Definition definition = vorn::cli::build_command();
  return definition.root();
}

// `words` leaves out the program name, as the rows do. The qualified call inside reaches the
// library function, not this wrapper.
cmdline::Completion complete(const std::vector<std::string>& words, std::string_view current) {
  return cmdline::complete(completed_root(), words, current);
}

class CompletionTable : public testing::TestWithParam<Row> {};

TEST_P(CompletionTable, OffersWhatMayStandThere) {
  EXPECT_EQ(offered(complete(GetParam().words, GetParam().current)), GetParam().offered);
}

// In the order in which candidates come back, which is not alphabetical: the prefix "li" gives
// "list live list-working". The rows below copy these strings while the file's globals are
// initialised from top to bottom, so the strings must stay above the tables.
const std::string top_level =
    "setup poll send ring list whoami stop cleanup-session gsd-setup reboot session-resume "
    "plugin-session-start live new-alarm list-working doctor help";
const std::string live_level =
    "start stop list commune pulse-wait list-psyches context-save psyche-download clear-psyche revive "
    "boot-spine signoff amend-signoff fork pick-spec help";
// Has no -V or --version, which the root command alone offers.
const std::string poll_switches = "--setup --live --psyche --timeout --session-id --pulse-interval --once -h --help";

// The built-in `help` is matched by prefix like a subcommand and comes last. Once a command
// without subcommands is reached, as after "list", a plain letter no longer matches any name.
const Row subcommands[] = {
    {"top_level", {}, "", top_level},
    {"top_level_prefix", {}, "li", "list live list-working"},
    {"top_level_s", {}, "s", "setup send stop session-resume"},
    {"builtin_help_by_prefix", {}, "he", "help"},
    {"root_switches", {}, "-", "-h --help -V --version"},
    {"after_live", {"live"}, "", live_level},
    {"after_live_s", {"live"}, "s", "start stop signoff"},
    {"live_help_command", {"live", "help"}, "", live_level},
    {"no_subcommand_after_a_complete_command", {"list"}, "l", ""},
};

// Hidden subcommands and hidden aliases are never offered, but one typed in
// full leads on to its own arguments.
const Row hidden_names[] = {
    {"hidden_hooks", {}, "hook", ""},
    {"hidden_wrappers", {}, "_", ""},
    {"hidden_deprecated", {}, "sig", ""},
    {"hidden_alias_deliver", {}, "del", ""},
    {"hidden_alias_ask", {}, "as", ""},
    {"after_hidden_alias_free_text", {"ask"}, "", ""},
    {"after_hidden_subcommand", {"hook-check"}, "", "-h --help"},
    {"after_hidden_deprecated", {"signoff", "x"}, "-", "-h --help"},
};

// A switch already on the line is left out whichever way it was written: "-mbye" counts as the
// message given, so "--m" then finds nothing. A lone "-" matches both forms, "--" just the long
// ones. With an empty word, switches appear once no positional is left to fill, as after "signoff
// x y".
const Row switches[] = {
    {"dash_offers_both_forms", {"live", "signoff", "x"}, "-", "-m --message -h --help"},
    {"double_dash_offers_long_forms", {"live", "signoff", "x"}, "--", "--message --help"},
    {"short_form_by_itself", {"live", "signoff", "x"}, "-m", "-m"},
    {"long_prefix", {"poll", "x"}, "--t", "--timeout"},
    {"before_the_positionals", {"poll"}, "-", poll_switches},
    {"nothing_left_but_switches", {"live", "signoff", "x", "y"}, "", "-m --message -h --help"},
    {"flag_given", {"poll", "x", "--setup"}, "--", "--live --psyche --timeout --session-id --pulse-interval --once --help"},
    {"flag_given_before_positional", {"poll", "--once", "x"}, "--o", ""},
    {"option_given_with_equals", {"poll", "x", "--timeout=5"}, "--t", ""},
    {"option_given_by_short_form", {"live", "signoff", "x", "-m", "bye"}, "-", "-h --help"},
    {"option_given_in_cluster", {"live", "signoff", "x", "-mbye"}, "--m", ""},
    {"all_given_twice_never", {"live", "stop", "--all"}, "--a", ""},
    {"version_only_on_root", {"live"}, "--v", ""},
};

// Free text and numbers give no candidates, and paths ask for file names instead. A path value
// starting with a dash gets none, because that word would be read as a switch. Switches also stop
// being offered after "--" and once the trailing list has begun: "wake" begins it, so "--" after
// it gives nothing, while before it "--message-file" is still there.
const Row values[] = {
    {"free_text_positional", {"send"}, "", ""},
    {"second_free_text_positional", {"send", "x"}, "", ""},
    {"number_positional", {"live", "pulse-wait"}, "", ""},
    {"number_option", {"poll", "x", "--timeout"}, "", ""},
    {"text_option", {"live", "signoff", "x", "-m"}, "", ""},
    {"text_in_cluster", {"live", "signoff", "x"}, "-mb", ""},
    {"path_option", {"new-alarm", "a1", "5m", "--message-file"}, "", "files@0"},
    {"path_option_begun", {"new-alarm", "a1", "5m", "--message-file"}, "no", "files@0"},
    {"path_option_switch_like_word", {"new-alarm", "a1", "5m", "--message-file"}, "-x", ""},
    {"path_after_equals", {"new-alarm", "a1", "5m"}, "--message-file=", "files@15"},
    {"path_after_equals_begun", {"new-alarm", "a1", "5m"}, "--message-file=no", "files@15"},
    {"path_option_given_already", {"new-alarm", "a1", "--message-file", "b", "5m"}, "--message-file=", ""},
    {"equals_on_a_flag", {"poll", "x"}, "--once=", ""},
    {"equals_on_help", {"poll", "x"}, "--help=", ""},
    {"switches_before_the_trailing_list", {"new-alarm", "a1", "5m"}, "--", "--message-file --help"},
    {"inside_the_trailing_list", {"new-alarm", "a1", "5m", "wake"}, "--", ""},
    {"inside_the_trailing_list_plain", {"live", "context-save", "me", "a", "--b"}, "", ""},
    {"after_separator", {"send", "--"}, "", ""},
    {"after_separator_dash", {"send", "--"}, "-", ""},
    {"after_separator_all_filled", {"list", "--"}, "", ""},
};

// The words after `help` walk down the subcommands, so "help live" with "st" gives "start stop",
// and a command without subcommands ends the walk with nothing more to name.
const Row help_command[] = {
    {"help_lists_subcommands", {"help"}, "", top_level},
    {"help_by_prefix", {"help"}, "li", "list live list-working"},
    {"help_nested", {"help", "live"}, "st", "start stop"},
    {"help_of_a_leaf", {"help", "send"}, "", ""},
    {"help_of_help", {"help", "help"}, "", ""},
    {"help_switches", {"help"}, "-", "-h --help"},
    {"help_after_hidden_alias", {"help", "deliver"}, "", ""},
    {"help_after_unknown", {"help", "sned"}, "", ""},
};

// After a word the parse refuses, nothing is offered.
const Row refused[] = {
    {"unknown_subcommand", {"sned"}, "", ""},
    {"unknown_switch", {"poll", "--bogus"}, "-", ""},
    {"bad_number", {"poll", "x", "--timeout", "abc"}, "--", ""},
    {"too_many_words", {"whoami", "x"}, "", ""},
    {"help_switch", {"-h"}, "", ""},
    {"flag_given_twice", {"list", "--online", "--online"}, "", ""},
};

// A hidden alias typed in full leads on to its command's own arguments.
TEST(CompletionAfterHiddenAlias, OffersWhatItsCommandOffers) {
  const std::string after_send = offered(complete({"send", "x"}, "--"));
  // Guards the comparison below: if `send` offered just "--help", the two results could agree
  // without showing that its own switches were reached through the alias.
  EXPECT_NE(after_send, "--help") << "send has switches of its own";
  EXPECT_EQ(offered(complete({"deliver", "x"}, "--")), after_send);
}

// The six tables run through the one test body above. The row name becomes part of the test name,
// so within a table names must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Subcommands, CompletionTable, testing::ValuesIn(subcommands), vorn::test::row_name);
INSTANTIATE_TEST_SUITE_P(HiddenNames, CompletionTable, testing::ValuesIn(hidden_names), vorn::test::row_name);
INSTANTIATE_TEST_SUITE_P(Switches, CompletionTable, testing::ValuesIn(switches), vorn::test::row_name);
INSTANTIATE_TEST_SUITE_P(Values, CompletionTable, testing::ValuesIn(values), vorn::test::row_name);
INSTANTIATE_TEST_SUITE_P(HelpCommand, CompletionTable, testing::ValuesIn(help_command), vorn::test::row_name);
INSTANTIATE_TEST_SUITE_P(Refused, CompletionTable, testing::ValuesIn(refused), vorn::test::row_name);

// Where the word at the cursor is (or may be) a value, completion says what
// the value wants: its placeholder and its type, as the errors word it.
TEST(CompletionDescriptions, SayWhatAValueWants) {
  struct Case {
    std::vector<std::string> words;
    std::string current;
    // Empty when no description may be given.
    std::string wanted;
  };
  const Case cases[] = {
      {{"poll", "x", "--timeout"}, "", "<TIMEOUT>: a whole number from 0 up"},
      {{"poll", "x"}, "--timeout=1", "<TIMEOUT>: a whole number from 0 up"},
      {{"live", "pulse-wait"}, "", "<SECONDS>: a whole number from 0 up"},
      {{"send"}, "", "<TARGET>: text in UTF-8"},
      {{"live", "signoff", "x"}, "-mb", "<MESSAGE>: text in UTF-8"},
      {{"new-alarm", "a1", "5m"}, "--message-file=no", "<MESSAGE_FILE>: a path that is not empty"},
      // No value: a subcommand or a switch, a switch where a value is wanted, a refused line.
      {{}, "", ""},
      {{"poll", "x"}, "--t", ""},
      {{"poll", "x", "--timeout"}, "-x", ""},
      {{"poll", "x", "--timeout", "abc"}, "", ""},
  };
  for (const Case& c : cases) {
    // The line and the cursor word are printed because the cases have no names; a failed case does
    // not stop the later ones.
    EXPECT_EQ(complete(c.words, c.current).value_description, c.wanted) << vorn::test::joined(c.words) << " at '" << c.current << "'";
  }
}

// Expected texts are read from the definition, not written out here, so rewording a command's
// about text leaves this test valid.
TEST(CompletionDescriptions, AreTheAboutAndHelpTexts) {
  // The pointer is dereferenced unchecked, so `name` must be a subcommand of the root.
  const auto about = [](std::string_view name) { return completed_root().find_subcommand(name)->about(); };
  const std::vector<cmdline::Candidate> top = complete({}, "li").candidates;
  const std::vector<cmdline::Candidate> expected_top{
      {"list", about("list")}, {"live", about("live")}, {"list-working", about("list-working")}};
  EXPECT_EQ(top, expected_top);

  // Looked up through `live` because the root has a hidden `signoff` of its own.
  const cmdline::Command& signoff_command = *completed_root().find_subcommand("live")->find_subcommand("signoff");
  std::string_view message_help;
  for (const cmdline::Arg& arg : signoff_command.args()) {
    if (arg.id() == "message") message_help = arg.help();
  }
  // Stops here if no argument has the id "message" or its help is empty; otherwise the comparison
  // below would expect blank descriptions.
  ASSERT_FALSE(message_help.empty());
  const std::vector<cmdline::Candidate> signoff = complete({"live", "signoff", "x"}, "-").candidates;
  // Both forms of a switch are separate candidates carrying the same text.
  const std::vector<cmdline::Candidate> expected_signoff{
      {"-m", message_help}, {"--message", message_help}, {"-h", "Print help"}, {"--help", "Print help"}};
  EXPECT_EQ(signoff, expected_signoff);

  // A switch without help text has an empty description; `help` has its own.
  EXPECT_EQ(complete({"poll", "x"}, "--se").candidates.at(0), (cmdline::Candidate{"--setup", ""}));
  // `at` throws when there is no candidate, so an empty result fails the test instead of reading
  // past the end.
  EXPECT_EQ(complete({}, "he").candidates.at(0),
            (cmdline::Candidate{"help", "Print this message or the help of the given subcommand(s)"}));
}

}  // namespace
