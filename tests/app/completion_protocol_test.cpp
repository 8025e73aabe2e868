// The completion protocol: how a bash line is split into words, the answer
// each shell gets, and vorn answering when VORN_COMPLETE is set.
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bash_words.hpp"
#include "completion.hpp"
#include "row_name.hpp"
#include "run_program.hpp"
#include "shells.hpp"
#include "vorn/cmdline/summary.hpp"
#include "vorn/grammar.hpp"

namespace {

using vorn::test::run_program;

struct BashLine {
  std::string line;
  std::vector<std::string> words;  // the last one is the word at the end of the line
};

const BashLine bash_lines[] = {
    {"vorn li", {"vorn", "li"}},
    {"vorn li ", {"vorn", "li", ""}},
    {"", {""}},
    {"vorn\tsend  x", {"vorn", "send", "x"}},
    {"vorn 'a b' c", {"vorn", "a b", "c"}},
    {"vorn '' x", {"vorn", "", "x"}},
    {"vorn ''", {"vorn", ""}},
    {R"(vorn "a \"b\" \$x \q")", {"vorn", R"(a "b" $x \q)"}},
    {R"(vorn a\ b\)", {"vorn", "a b"}},
    {"vorn a\\\nb \\\n", {"vorn", "ab", ""}},
    {"vorn \"a\\\nb\" \"c\\d\"", {"vorn", "ab", "c\\d"}},
    {R"(vorn --message-file="my fi)", {"vorn", "--message-file=my fi"}},
    {"vorn 'it''s' $HOME ~/x", {"vorn", "its", "$HOME", "~/x"}},
};

TEST(BashWords, SplitAsBashRunsTheLine) {
  for (const BashLine& row : bash_lines) {
    EXPECT_EQ(vorn::app::bash_words(row.line), row.words) << row.line;
  }
  // The part of a word bash hands a completion function may begin inside quotes.
  EXPECT_EQ(vorn::app::bash_unquote(R"(my\ fi)"), "my fi");
  EXPECT_EQ(vorn::app::bash_unquote("my fi"), "my fi");
}

struct Exchange {
  const char* name;
  const char* shell;
  std::vector<std::string> args;  // argument zero first
  std::string answer;
};

void PrintTo(const Exchange& row, std::ostream* out) { *out << row.name; }

const std::string nothing = "none\n\n\n\n\n";
const std::string message_file = "<MESSAGE_FILE>: a path that is not empty\n";

// The command that `path` names, below the root.
const cmdline::Command& command_at(std::initializer_list<std::string_view> path) {
  static const cmdline::Definition definition = vorn::cli::build_command();
  const cmdline::Command* command = &definition.root();
  for (const std::string_view word : path) command = command->find_subcommand(word);
  return *command;
}

// The descriptions the answers give: the summary of a command's about text,
// or of the help text of its argument `id`.
std::string summary_of_about(std::initializer_list<std::string_view> path) {
  return cmdline::summary(command_at(path).about());
}

std::string summary_of_help(std::initializer_list<std::string_view> path, std::string_view id) {
  for (const cmdline::Arg& arg : command_at(path).args()) {
    if (arg.id() == id) return cmdline::summary(arg.help());
  }
  ADD_FAILURE() << "no argument " << id;
  return {};
}

const Exchange exchanges[] = {
    {"zsh_with_descriptions", "zsh", {"vorn", "li"},
     nothing + "list:" + summary_of_about({"list"}) + "\nlive:" + summary_of_about({"live"}) + "\nlist-working:" +
         summary_of_about({"list-working"}) + "\n"},
    {"fish_with_descriptions", "fish", {"vorn", "live", "s"},
     nothing + "start\t" + summary_of_about({"live", "start"}) + "\nstop\t" + summary_of_about({"live", "stop"}) +
         "\nsignoff\t" + summary_of_about({"live", "signoff"}) + "\n"},
    {"bash_words_alone", "bash", {"vorn", "li", "vorn li"}, nothing + "list\nlive\nlist-working\n"},
    {"bash_cursor_inside_the_line", "bash", {"vorn", "--t", "vorn poll x --t"}, nothing + "--timeout\n"},
    {"free_text_is_described", "zsh", {"vorn", "send", ""}, "none\n\n\n\n<TARGET>: text in UTF-8\n"},
    {"number_option_is_described", "fish", {"vorn", "poll", "x", "--timeout", ""},
     "none\n\n\n\n<TIMEOUT>: a whole number from 0 up\n"},
    {"switch_without_help_text", "fish", {"vorn", "poll", "x", "--se"},
     nothing + "--setup\n--session-id\t" + summary_of_help({"poll"}, "session_id") + "\n"},
    // A path: what comes before the file name, the name begun, and for bash
    // the part of the word it keeps (its word starts after the '=').
    {"zsh_path_after_equals", "zsh", {"vorn", "new-alarm", "a1", "5m", "--message-file=no"},
     "files\n--message-file=\nno\n\n" + message_file},
    {"fish_path_word", "fish", {"vorn", "new-alarm", "a1", "5m", "--message-file", "my fi"}, "files\n\nmy fi\n\n" + message_file},
    {"bash_path_after_equals", "bash", {"vorn", "", "vorn new-alarm a1 5m --message-file="},
     "files\n--message-file=\n\n--message-file=\n" + message_file},
    {"bash_path_in_quotes", "bash", {"vorn", R"(my\ f)", R"(vorn new-alarm a1 5m --message-file=my\ f)"},
     "files\n--message-file=\nmy f\n--message-file=\n" + message_file},
    {"bash_switch_in_quotes", "bash", {"vorn", "--t", "vorn poll x '--t"}, nothing + "--timeout\n"},
    // The answer's lines cannot echo a word that holds a line break.
    {"line_break_at_the_cursor", "zsh", {"vorn", "new-alarm", "a1", "5m", "--message-file", "a\nx"}, nothing},
    {"bash_line_break_at_the_cursor", "bash", {"vorn", "x", "vorn new-alarm a1 5m --message-file \"a\nx"}, nothing},
};

class CompletionAnswer : public testing::TestWithParam<Exchange> {};

TEST_P(CompletionAnswer, HasTheShellsForm) {
  const auto answer = vorn::app::completion_answer(GetParam().shell, GetParam().args);
  ASSERT_TRUE(answer.has_value()) << answer.error();
  EXPECT_EQ(*answer, GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(Shells, CompletionAnswer, testing::ValuesIn(exchanges),
                         vorn::test::row_name);

// No word at all after argument zero is completed as an empty word: every
// top-level command.
TEST(CompletionAnswer, NoWordsAtAllAreAnEmptyWord) {
  const std::vector<std::string> no_words{"vorn"};
  const std::vector<std::string> empty_word{"vorn", ""};
  const auto answer = vorn::app::completion_answer("zsh", no_words);
  const auto answer_to_empty_word = vorn::app::completion_answer("zsh", empty_word);
  ASSERT_TRUE(answer.has_value()) << answer.error();
  ASSERT_TRUE(answer_to_empty_word.has_value()) << answer_to_empty_word.error();
  EXPECT_EQ(*answer, *answer_to_empty_word);
  EXPECT_TRUE(answer->starts_with(nothing + "setup:" + summary_of_about({"setup"}) + "\n")) << *answer;
}

// vorn answers on standard output, plain and unwrapped whatever the
// presentation variables say, and exits 0.
TEST(CompletionRequest, AnsweredByVornPlain) {
  const std::vector<std::string> argv{"vorn", "--complete-request", "live", "signoff", "x", "-"};
  const auto outcome = run_program(VORN_EXE, argv, vorn::test::StdoutSetup::Pipe,
                                   {"VORN_COMPLETE=fish", "CLICOLOR_FORCE=1", "COLUMNS=20"});
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(outcome->status, 0);
  EXPECT_EQ(outcome->err, "");
  const std::string message = summary_of_help({"live", "signoff"}, "message");
  EXPECT_EQ(outcome->out, nothing + "-m\t" + message + "\n--message\t" + message + "\n" +
                              "-h\tPrint help\n--help\tPrint help\n");
}

TEST(CompletionRequest, UnknownShellIsAnError) {
  for (const std::string shell : {"tcsh", ""}) {
    const auto outcome =
        run_program(VORN_EXE, {"vorn", "--complete-request", "li"}, vorn::test::StdoutSetup::Pipe,
                    {"VORN_COMPLETE=" + shell});
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->status, 2);
    EXPECT_EQ(outcome->out, "");
    EXPECT_EQ(outcome->err, "error: VORN_COMPLETE must be bash, zsh, fish, elvish or nu, not '" + shell + "'\n");
  }
}

// Only the marker makes a request: without it the command line is parsed,
// and without VORN_COMPLETE the marker is an unknown word like any other, so
// a vorn that predates the protocol never runs the line being completed.
TEST(CompletionRequest, OnlyTheMarkerWithTheVariableMakesOne) {
  const auto parsed = run_program(VORN_EXE, {"vorn", "whoami"}, vorn::test::StdoutSetup::Pipe, {"VORN_COMPLETE=zsh"});
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->status, 0);
  EXPECT_EQ(parsed->out, "Whoami\n");
  const auto refused =
      run_program(VORN_EXE, {"vorn", "--complete-request", "whoami"}, vorn::test::StdoutSetup::Pipe, {});
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->status, 2);
  EXPECT_EQ(refused->out, "");
}

// With no word after argument zero, vorn prints the script to source: the
// file of app/completion/ that the shell's row names, byte for byte.
TEST(CompletionRequest, NoWordsPrintsTheShellsScript) {
  for (const vorn::app::Shell& row : vorn::app::shells) {
    const std::string shell(row.name);
    const std::string file = std::string(COMPLETION_SCRIPTS_DIR) + "/" + std::string(row.script_file);
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    const std::string script{std::istreambuf_iterator<char>(in), {}};
    const auto outcome =
        run_program(VORN_EXE, {"vorn"}, vorn::test::StdoutSetup::Pipe, {"VORN_COMPLETE=" + shell});
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->status, 0) << shell;
    EXPECT_EQ(outcome->err, "") << shell;
    EXPECT_EQ(outcome->out, script) << shell;
  }
  const auto unknown = run_program(VORN_EXE, {"vorn"}, vorn::test::StdoutSetup::Pipe, {"VORN_COMPLETE=tcsh"});
  ASSERT_TRUE(unknown.has_value());
  EXPECT_EQ(unknown->status, 2);
  EXPECT_EQ(unknown->out, "");
  EXPECT_EQ(unknown->err, "error: VORN_COMPLETE must be bash, zsh, fish, elvish or nu, not 'tcsh'\n");
}

TEST(CompletionRequest, FailedWriteIsReported) {
  const auto outcome =
      run_program(VORN_EXE, {"vorn", "--complete-request", "li"}, vorn::test::StdoutSetup::Full,
                  {"VORN_COMPLETE=bash"});
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(outcome->status, 1);
  EXPECT_TRUE(outcome->err.starts_with("error: cannot write to standard output: ")) << outcome->err;
}

}  // namespace
