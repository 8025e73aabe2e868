/*
 * Classifies code points by binary search in sorted range tables, and adds up the columns that
 * UTF-8 text takes on screen. display_width decodes one code point at a time and asks the wide
 * table before the extending one, so a code point in both would count as two columns.
 */
#include "vorn/cmdline/unicode.hpp"

#include <algorithm>
#include <span>

#include "vorn/cmdline/utf8.hpp"
#include "unicode_tables.hpp"

namespace cmdline {
namespace {

bool in_ranges(std::span<const detail::CodePointRange> ranges, char32_t c) {
  const auto after = std::upper_bound(ranges.begin(), ranges.end(), c,
                                      [](char32_t value, const detail::CodePointRange& range) {
                                        return value < range.first;
                                      });
  // upper_bound finds the first range that starts after `c`, so only the range before it can hold
  // `c`. The begin() test comes first because std::prev has nothing to step back to when `c`
  // precedes them all.
  return after != ranges.begin() && c <= std::prev(after)->last;
}

constexpr char32_t last_code_point = 0x10FFFF;

}  // namespace

bool is_printable(char32_t c) {
  if (c < 0x80) return c >= 0x20 && c != 0x7F;
  return c <= last_code_point && !in_ranges(detail::not_printable, c);
}

bool is_grapheme_extend(char32_t c) {
  if (c < 0x80) return false;
  return in_ranges(detail::grapheme_extend, c);
}

bool is_wide(char32_t c) {
  if (c < 0x1100) return false;  // nothing below U+1100 is wide; keeps ASCII off the table
  return in_ranges(detail::wide, c);
}

std::size_t display_width(std::string_view text) {
  std::size_t columns = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const CodePoint c = decode_utf8(text, pos);
    // A byte that does not decode takes one column and is skipped alone, so the loop still
    // advances.
    if (c.length == 0) {
      ++columns;
      ++pos;
      continue;
    }
    if (is_wide(c.value)) {
      columns += 2;
    } else if (!is_grapheme_extend(c.value)) {
      ++columns;
    }
    pos += c.length;
  }
  return columns;
}

std::string_view unicode_version() { return detail::unicode_tables_version; }

}  // namespace cmdline
