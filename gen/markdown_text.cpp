#include "markdown_text.hpp"

#include <algorithm>
#include <cctype>

namespace vorn::gen {
namespace {

// Punctuation with an inline meaning anywhere in a line: emphasis, code,
// links and images, HTML and autolinks, entities, strikethrough, math, and
// the column separator of a table.
constexpr std::string_view inline_specials = "\\`*_[]<>&~$|";
// Characters that begin a block (heading, list item, quote, setext
// underline) when they come first.
constexpr std::string_view leading_specials = "#+-=>";

std::size_t longest_backquote_run(std::string_view text) {
  std::size_t longest = 0;
  std::size_t run = 0;
  for (const char c : text) {
    run = c == '`' ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

// Whether `text` begins like an ordered list item ("1." or "1)"); returns the
// place of its delimiter.
std::size_t ordered_list_delimiter(std::string_view text) {
  std::size_t digits = 0;
  while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
  if (digits == 0 || digits == text.size() || (text[digits] != '.' && text[digits] != ')')) {
    return std::string_view::npos;
  }
  return digits;
}

}  // namespace

std::string escape_markdown(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  const std::size_t list_delimiter = ordered_list_delimiter(text);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      out += "<br>";
      continue;
    }
    if (inline_specials.contains(c) || (i == 0 && leading_specials.contains(c)) || i == list_delimiter) {
      out += '\\';
    }
    out += c;
  }
  return out;
}

std::string markdown_code_span(std::string_view text) {
  const std::string fence(longest_backquote_run(text) + 1, '`');
  // A space keeps a backquote at either end apart from the fence.
  const bool pad = text.starts_with('`') || text.ends_with('`');
  std::string out = fence;
  if (pad) out += ' ';
  for (const char c : text) {
    if (c == '|') out += '\\';
    out += c;
  }
  if (pad) out += ' ';
  return out + fence;
}

std::string markdown_code_block(std::string_view text, std::string_view info) {
  const std::string fence(std::max<std::size_t>(3, longest_backquote_run(text) + 1), '`');
  std::string out = fence;
  out += info;
  out += '\n';
  out += text;
  if (!text.ends_with('\n')) out += '\n';
  return out + fence + '\n';
}

}  // namespace vorn::gen
