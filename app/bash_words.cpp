#include "bash_words.hpp"

namespace vorn::app {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The characters a backslash escapes inside double quotes.
bool is_escapable_in_double_quotes(char c) { return c == '$' || c == '`' || c == '"' || c == '\\' || c == '\n'; }

enum class Quote { None, Single, Double };
enum class Blanks { Split, Keep };

std::vector<std::string> read_words(std::string_view line, Blanks blanks) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false;  // a word has begun (an empty pair of quotes begins one too)
  Quote quote = Quote::None;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    const bool has_next = i + 1 < line.size();
    switch (quote) {
      case Quote::Single:
        if (c == '\'') {
          quote = Quote::None;
        } else {
          word += c;
        }
        continue;
      case Quote::Double:
        if (c == '"') {
          quote = Quote::None;
        } else if (c == '\\' && has_next && is_escapable_in_double_quotes(line[i + 1])) {
          if (line[++i] != '\n') word += line[i];
        } else {
          word += c;
        }
        continue;
      case Quote::None:
        break;
    }
    if (blanks == Blanks::Split && is_blank(c)) {
      if (in_word) words.push_back(std::move(word));
      word.clear();
      in_word = false;
      continue;
    }
    // A backslash-newline joins lines: nothing of it is left.
    if (c == '\\' && has_next && line[i + 1] == '\n') {
      ++i;
      continue;
    }
    in_word = true;
    if (c == '\'') {
      quote = Quote::Single;
    } else if (c == '"') {
      quote = Quote::Double;
    } else if (c == '\\') {
      // A backslash at the very end escapes nothing yet.
      if (has_next) word += line[++i];
    } else {
      word += c;
    }
  }
  // The word at the end of the line is the one being typed, even when it is empty.
  words.push_back(std::move(word));
  return words;
}

}  // namespace

std::vector<std::string> bash_words(std::string_view line) { return read_words(line, Blanks::Split); }

std::string bash_unquote(std::string_view text) { return std::move(read_words(text, Blanks::Keep).front()); }

}  // namespace vorn::app
