// Help and version requests: golden help pages compared whole with their
// files, and the requests that must show the same text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "help_pages.hpp"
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

// The text of a golden help page's file, or "" when there is none.
std::string golden_text(const grammar_test::HelpPage& page) {
  std::ifstream in(std::filesystem::path(HELP_PAGES_DIR) / grammar_test::help_page_file(page), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class GoldenHelp : public testing::TestWithParam<grammar_test::HelpPage> {};

TEST_P(GoldenHelp, IsShownWhole) {
  const auto shown = grammar_test::shown_help(GetParam());
  ASSERT_TRUE(shown.has_value()) << shown.error();
  EXPECT_EQ(*shown, golden_text(GetParam()))
      << HELP_PAGES_DIR "/" << grammar_test::help_page_file(GetParam())
      << " is not what the help shows. Where the change is meant, rewrite the pages with\n"
         "  cmake --build " VORN_BUILD_DIR " --target vorn_update_generated\n"
         "and check their diff.";
}

INSTANTIATE_TEST_SUITE_P(Goldens, GoldenHelp, testing::ValuesIn(grammar_test::help_pages()), vorn::test::row_name);

// No page is left in the folder that no request shows any more.
TEST(GoldenHelpFiles, AreThePagesAndNoOthers) {
  std::set<std::string> expected;
  for (const grammar_test::HelpPage& page : grammar_test::help_pages()) expected.insert(grammar_test::help_page_file(page));
  std::set<std::string> present;
  for (const auto& entry : std::filesystem::directory_iterator(HELP_PAGES_DIR)) {
    present.insert(entry.path().filename().string());
  }
  EXPECT_EQ(present, expected);
}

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
