#include "cmdline/unicode.hpp"

#include <algorithm>
#include <span>

#include "unicode_tables.hpp"

namespace cmdline {
namespace {

bool in_ranges(std::span<const detail::CodePointRange> ranges, char32_t c) {
  const auto after = std::upper_bound(ranges.begin(), ranges.end(), c,
                                      [](char32_t value, const detail::CodePointRange& range) {
                                        return value < range.first;
                                      });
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

std::string_view unicode_version() { return detail::unicode_tables_version; }

}  // namespace cmdline
