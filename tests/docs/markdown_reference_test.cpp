// The Markdown reference follows the rules of the man pages: summaries in the
// index tables, the whole about text under each heading, a default given
// once, no type for a flag, and the front end's exit statuses, environment
// and examples. (commands_md_is_current keeps the committed copy current.)
#include <gtest/gtest.h>

#include <string>

#include "markdown_reference.hpp"
#include "vorn/cmdline/summary.hpp"
#include "vorn/grammar.hpp"

namespace {

// The section of `reference` under the heading `title`, up to the next one.
std::string section(const std::string& reference, const std::string& title) {
  const std::size_t start = reference.find("\n## " + title + "\n");
  if (start == std::string::npos) return {};
  const std::size_t end = reference.find("\n## ", start + 1);
  return reference.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

class MarkdownReference : public testing::Test {
 protected:
  cmdline::Definition definition = vorn::cli::build_command();
  std::string reference = vorn::gen::markdown_reference(definition.root());
};

TEST_F(MarkdownReference, IndexesBySummaryAndDescribesInFull) {
  const std::string index = section(reference, "vorn");
  const std::string new_alarm_summary = cmdline::summary(definition.root().find_subcommand("new-alarm")->about());
  EXPECT_NE(index.find("| [`new-alarm`](#vorn-new-alarm) | " + new_alarm_summary + " |\n"), std::string::npos)
      << index;
  // The whole about text, escaped ("under \\$VORN").
  EXPECT_NE(section(reference, "vorn new-alarm").find("under \\$VORN because the Self listener owns firing. See Phase 18.7)"),
            std::string::npos);
}

TEST_F(MarkdownReference, GivesEachDefaultOnceAndNoTypeForAFlag) {
  const std::string poll = section(reference, "vorn poll");
  std::string timeout_help;
  for (const cmdline::Arg& arg : definition.root().find_subcommand("poll")->args()) {
    if (arg.id() == "timeout") timeout_help = arg.help();
  }
  struct Row {
    std::string row;
    const char* why;
  };
  const Row rows[] = {
      {"| `[MODE]` | string | default: listen |  |\n", "a default the help does not give"},
      {"| `--timeout <TIMEOUT>` | unsigned 64-bit integer | optional | " + timeout_help + " |\n",
       "a default the help gives already"},
      {"| `--setup` |  |  |  |\n", "a flag: no type, no presence"},
  };
  for (const Row& row : rows) EXPECT_NE(poll.find(row.row), std::string::npos) << row.why << "\n" << poll;
  EXPECT_EQ(reference.find("| flag |"), std::string::npos);
}

TEST_F(MarkdownReference, EndsWithExitStatusEnvironmentAndExamples) {
  EXPECT_NE(section(reference, "Exit status").find("| `2` |"), std::string::npos);
  EXPECT_NE(section(reference, "Environment").find("| `CLICOLOR_FORCE` |"), std::string::npos);
  EXPECT_NE(section(reference, "Examples").find("| `vorn setup alice` |"), std::string::npos);
}

}  // namespace
