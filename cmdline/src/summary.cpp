#include "vorn/cmdline/summary.hpp"

#include "vorn/cmdline/unicode.hpp"
#include "vorn/cmdline/utf8.hpp"

namespace cmdline {
namespace {

constexpr std::string_view ellipsis = "\xe2\x80\xa6";  // U+2026, one column

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// `text` with each run of white space made one space, none at either end.
std::string single_spaced(std::string_view text) {
  std::string out;
  bool gap = false;
  for (const char c : text) {
    if (is_space(c)) {
      gap = !out.empty();
      continue;
    }
    if (gap) out += ' ';
    gap = false;
    out += c;
  }
  return out;
}

// Keeps track of how deep inside parentheses a left-to-right scan is.
struct Nesting {
  int depth = 0;
  void see(char c) {
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
  }
  bool outside() const { return depth == 0; }
};

// The first sentence of single-spaced `text`, its closing '.' left out.
std::string_view first_sentence(std::string_view text) {
  Nesting nesting;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    nesting.see(c);
    const bool ends = (c == '.' || c == '!' || c == '?') && (i + 1 == text.size() || text[i + 1] == ' ');
    if (ends && nesting.outside()) return text.substr(0, c == '.' ? i : i + 1);
  }
  return text;
}

// `text` without the separators that a cut or a removed aside leaves at its end.
std::string_view trimmed_end(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == ',' || text.back() == ';' || text.back() == ':')) {
    text.remove_suffix(1);
  }
  return text;
}

// `sentence` without the parenthesised asides at its end ("Register a perch
// (listener inbox)"); a parenthesis that is the whole sentence, or that is
// part of a word ("subcommand(s)"), stays.
std::string_view without_aside(std::string_view sentence) {
  while (sentence.ends_with(')')) {
    int depth = 0;
    std::size_t open = sentence.size();
    for (std::size_t i = sentence.size(); i-- > 0;) {
      if (sentence[i] == ')') ++depth;
      if (sentence[i] == '(' && --depth == 0) {
        open = i;
        break;
      }
    }
    if (open == sentence.size() || open == 0 || sentence[open - 1] != ' ') break;
    const std::string_view before = trimmed_end(sentence.substr(0, open));
    if (before.empty()) break;
    sentence = before;
  }
  return sentence;
}

// `sentence` cut to `summary_columns`, as `summary` describes.
std::string fitted(std::string_view sentence) {
  if (display_width(sentence) <= summary_columns) return std::string(sentence);
  const std::size_t room = summary_columns - display_width(ellipsis);
  std::size_t space_outside = 0;  // 0: none found (no cut leaves an empty summary)
  std::size_t space_anywhere = 0;
  std::size_t fits = 0;  // the longest prefix, in whole characters, that fits in `room`
  std::size_t width = 0;
  Nesting nesting;
  for (std::size_t pos = 0; pos < sentence.size();) {
    const CodePoint c = decode_utf8(sentence, pos);
    const std::size_t length = c.length == 0 ? 1 : c.length;
    // A space is a cut when the text before it fits.
    if (sentence[pos] == ' ') {
      space_anywhere = pos;
      if (nesting.outside()) space_outside = pos;
    }
    width += display_width(sentence.substr(pos, length));
    if (width > room) break;
    nesting.see(sentence[pos]);
    pos += length;
    fits = pos;
  }
  const std::size_t cut = space_outside != 0 ? space_outside : space_anywhere != 0 ? space_anywhere : fits;
  return std::string(trimmed_end(sentence.substr(0, cut))) + std::string(ellipsis);
}

}  // namespace

std::string summary(std::string_view text) {
  const std::string spaced = single_spaced(text);
  return fitted(without_aside(trimmed_end(first_sentence(spaced))));
}

}  // namespace cmdline
