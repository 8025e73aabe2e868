// Completion's property as each shell sees it: over every prefix of the
// conformance vectors, with a new word, "-", "--" or the start of the
// vector's next word at the cursor, every word vorn's answer offers, put into
// the line as the shell's script and the shell put it, leaves a line that
// parses or lacks only what comes later (or asks for help or the version).
// Never one refused because of the inserted word.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "bash_words.hpp"
#include "completion.hpp"
#include "completion_property.hpp"
#include "conformance_vectors.hpp"
#include "shells.hpp"
#include "vorn/grammar.hpp"

namespace {

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// `word` as typed at a bash prompt: single-quoted unless it holds only
// characters that need no quoting.
std::string bash_quoted(const std::string& word) {
  if (!word.empty() && word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_./=,+") ==
                           std::string::npos) {
    return word;
  }
  std::string out = "'";
  for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// The word a zsh answer line offers: _describe reads "word:description",
// a backslash escaping the next character.
std::string zsh_word(std::string_view item) {
  std::string word;
  for (std::size_t i = 0; i < item.size() && item[i] != ':'; ++i) {
    if (item[i] == '\\' && i + 1 < item.size()) ++i;
    word += item[i];
  }
  return word;
}

struct Inserted {
  std::string typed;                 // the word at the cursor as the shell shows it
  std::vector<std::string> line;     // the words of the line after the insertion, argument zero first
};

// The lines that completing after `words` at `current` leads to in `shell`.
// The words of an answer reach the line as they are: bash and zsh quote what
// they insert, as do fish and elvish, and the nu script quotes for nu (its
// shell test reads every kind of word back through nu).
std::vector<Inserted> completed_lines(const vorn::app::Shell& shell, const std::vector<std::string>& words,
                                      const std::string& current) {
  std::vector<std::string> request{"vorn"};
  std::string bash_line = "vorn";
  for (const std::string& word : words) bash_line += " " + bash_quoted(word);
  bash_line += " " + current;
  // bash hands its function the part of the word after the last '=' or ':'.
  const std::size_t cut = current.find_last_of("=:");
  const std::string replaced = cut == std::string::npos ? current : current.substr(cut + 1);
  const bool command_line = shell.request == vorn::app::RequestForm::CommandLine;
  if (command_line) {
    request.push_back(replaced);
    request.push_back(bash_line);
  } else {
    request.insert(request.end(), words.begin(), words.end());
    request.push_back(current);
  }
  const auto answer = vorn::app::completion_answer(shell.name, request);
  EXPECT_TRUE(answer.has_value());
  if (!answer) return {};
  const std::vector<std::string> items = lines_of(*answer);
  std::vector<Inserted> out;
  for (std::size_t i = 5; i < items.size(); ++i) {
    Inserted inserted;
    if (command_line) {
      // The script takes the kept part off; bash puts the rest in place of
      // the part it handed over, and runs the line as it splits it.
      const std::string& kept = items[3];
      const std::string reply = items[i].starts_with(kept) ? items[i].substr(kept.size()) : items[i];
      const std::string line = bash_line.substr(0, bash_line.size() - replaced.size()) + reply;
      inserted.line = vorn::app::bash_words(line);
      inserted.typed = inserted.line.back();
    } else {
      inserted.typed = shell.offer == vorn::app::OfferForm::ZshDescribe ? zsh_word(items[i])
                                                                         : items[i].substr(0, items[i].find('\t'));
      inserted.line = {"vorn"};
      inserted.line.insert(inserted.line.end(), words.begin(), words.end());
      inserted.line.push_back(inserted.typed);
    }
    out.push_back(std::move(inserted));
  }
  return out;
}

TEST(CompletionInTheShells, OfferedWordsAreTakenByTheParse) {
  const cmdline::Definition definition = vorn::cli::build_command();
  const cmdline::Command& root = definition.root();
  std::size_t offered = 0;
  for (const auto& vector : vorn::test::conformance_vectors()) {
    for (std::size_t n = 1; n <= vector.args.size(); ++n) {
      const std::vector<std::string> line(vector.args.begin(), vector.args.begin() + static_cast<std::ptrdiff_t>(n));
      if (!vorn::test::is_open_line(root, line)) continue;
      const std::vector<std::string> words(line.begin() + 1, line.end());
      std::vector<std::string> at_cursor{"", "-", "--"};
      if (n < vector.args.size()) {
        const std::string& next = vector.args[n];
        at_cursor.push_back(next.substr(0, 2));
        if (const auto equals = next.find('='); equals != std::string::npos) at_cursor.push_back(next.substr(0, equals + 1));
      }
      for (const std::string& current : at_cursor) {
        if (bash_quoted(current) != current && !current.empty()) continue;  // typed raw below
        for (const vorn::app::Shell& shell : vorn::app::shells) {
          for (const Inserted& inserted : completed_lines(shell, words, current)) {
            ++offered;
            const std::string where = std::string(shell.name) + ", " + std::string(vector.name) + " after " +
                                      std::to_string(n) + " words at '" + current + "': '" + inserted.typed + "' ";
            EXPECT_TRUE(inserted.typed.starts_with(current)) << where << "does not start with the word at the cursor";
            const auto parsed = cmdline::parse(root, inserted.line);
            if (parsed) continue;
            const cmdline::ErrorKind kind = parsed.error().kind();
            EXPECT_TRUE(vorn::test::is_still_missing(kind) || kind == cmdline::ErrorKind::HelpRequested ||
                        kind == cmdline::ErrorKind::VersionRequested)
                << where << "is refused: " << parsed.error().message();
          }
        }
      }
    }
  }
  // Enough words are offered for the property to say something.
  EXPECT_GT(offered, 1000u);
}

// _describe takes "word:description" with a backslash escaping the next
// character, so a word holding ':' or '\' reaches zsh whole only escaped.
TEST(CompletionInTheShells, ZshItemsEscapeTheirWords) {
  EXPECT_EQ(vorn::app::zsh_item(R"(a\b:c)", "d: e\\f"), R"(a\\b\:c:d: e\f)");
  EXPECT_EQ(zsh_word(vorn::app::zsh_item(R"(a\b:c)", "x")), R"(a\b:c)");
  EXPECT_EQ(vorn::app::zsh_item("--all", ""), "--all");
  EXPECT_EQ(vorn::app::zsh_item("x", "two\nlines\tand tab"), "x:two lines and tab");
}

}  // namespace
