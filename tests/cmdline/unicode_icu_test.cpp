// The generated Unicode tables against ICU, on every code point that the
// versions of Unicode they follow both assign.
#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vorn/cmdline/unicode.hpp"

namespace cmdline::test {
namespace {

bool printable_by_icu(UChar32 c) {
  switch (u_charType(c)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SURROGATE:
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
      return false;
    case U_SPACE_SEPARATOR:
      return c == U' ';
    default:
      return true;
  }
}

std::string hex(UChar32 c) {
  std::array<char, 8> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), c, 16).ptr;
  std::string text(digits.data(), end);
  for (char& digit : text) digit = static_cast<char>(std::toupper(static_cast<unsigned char>(digit)));
  return text;
}

// A Unicode version as (major, minor).
using Version = std::pair<int, int>;

Version icu_unicode_version() {
  UVersionInfo version;
  u_getUnicodeVersion(version);
  return {version[0], version[1]};
}

// The version the tables follow, from its text ("16.0").
Version tables_unicode_version() {
  const std::string_view text = unicode_version();
  Version version{};
  const auto dot = std::from_chars(text.data(), text.data() + text.size(), version.first).ptr;
  std::from_chars(dot + 1, text.data() + text.size(), version.second);
  return version;
}

// The version that assigned `c` according to ICU, or {0, 0} where ICU's
// version leaves it unassigned.
Version icu_age(UChar32 c) {
  UVersionInfo age;
  u_charAge(c, age);
  return {age[0], age[1]};
}

// The code points, assigned before, whose value of a property a version of
// Unicode changed; ICU that follows an older version still gives the old value.
struct Change {
  Version since;
  std::string_view rule;
  std::vector<std::pair<UChar32, UChar32>> spans;  // first and last code point
};

const Change changes[] = {
    // Spacing marks that joined Grapheme_Extend, and U+1171E, which left it.
    {{16, 0}, "is_grapheme_extend",
     {
      {0x0CC0, 0x0CC0}, {0x0CC7, 0x0CC8}, {0x0CCA, 0x0CCB}, {0x1715, 0x1715},
      {0x1734, 0x1734}, {0x1B3B, 0x1B3B}, {0x1B3D, 0x1B3D}, {0x1B43, 0x1B44},
      {0x1BAA, 0x1BAA}, {0x1BF2, 0x1BF3}, {0xA953, 0xA953}, {0xA9C0, 0xA9C0},
      {0x111C0, 0x111C0}, {0x11235, 0x11235}, {0x1134D, 0x1134D}, {0x116B6, 0x116B6},
      {0x1171E, 0x1171E}, {0x1193D, 0x1193D}, {0x11F41, 0x11F41}, {0x16FF0, 0x16FF1},
      {0x1D166, 0x1D166}, {0x1D16D, 0x1D16D},
     }},
    // Symbols that became wide: Yijing monograms, digrams, trigrams and
    // hexagrams, Tai Xuan Jing symbols, counting rods.
    {{16, 0}, "is_wide",
     {
      {0x2630, 0x2637}, {0x268A, 0x268F}, {0x4DC0, 0x4DFF}, {0x1D300, 0x1D356},
      {0x1D360, 0x1D376},
     }},
};

bool changed_after_icu(std::string_view rule, UChar32 c) {
  return std::ranges::any_of(changes, [&](const Change& change) {
    return change.rule == rule && icu_unicode_version() < change.since && change.since <= tables_unicode_version() &&
           std::ranges::any_of(change.spans, [&](const auto& span) { return span.first <= c && c <= span.second; });
  });
}

// ICU and the tables may follow different versions of Unicode: they are
// compared on the code points that both versions assign, which are those ICU
// gives an age no newer than the tables' version.
TEST(UnicodeTables, AgreeWithIcuOnEveryCodePoint) {
  const Version tables = tables_unicode_version();
  ASSERT_NE(tables, Version{}) << "unreadable version " << unicode_version();
  std::vector<std::string> disagreements;
  int count = 0;
  const auto check = [&](std::string_view rule, UChar32 c, bool ours, bool icu) {
    if (ours == icu || changed_after_icu(rule, c)) return;
    ++count;
    if (disagreements.size() < 20) disagreements.push_back(std::string(rule) + " of U+" + hex(c));
  };
  int compared = 0;
  for (UChar32 c = 0; c <= UCHAR_MAX_VALUE; ++c) {
    const Version age = icu_age(c);
    if (age == Version{} || tables < age) continue;
    ++compared;
    const auto code_point = static_cast<char32_t>(c);
    check("is_printable", c, is_printable(code_point), printable_by_icu(c));
    check("is_grapheme_extend", c, is_grapheme_extend(code_point),
          static_cast<bool>(u_hasBinaryProperty(c, UCHAR_GRAPHEME_EXTEND)));
    const auto width = static_cast<UEastAsianWidth>(u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH));
    check("is_wide", c, is_wide(code_point), width == U_EA_WIDE || width == U_EA_FULLWIDTH);
  }
  EXPECT_GT(compared, 250'000) << "ICU here assigns too few code points to compare";
  EXPECT_EQ(count, 0) << "disagreements with ICU " << icu_unicode_version().first << '.'
                      << icu_unicode_version().second << ", the first: " << ::testing::PrintToString(disagreements);
}

}  // namespace
}  // namespace cmdline::test
