// The generated Unicode tables against ICU, for every code point.
#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <array>
#include <cctype>
#include <charconv>
#include <string>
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

std::string icu_unicode_version() {
  UVersionInfo version;
  u_getUnicodeVersion(version);
  return std::to_string(version[0]) + '.' + std::to_string(version[1]) + '.' + std::to_string(version[2]);
}

TEST(UnicodeTables, AgreeWithIcuOnEveryCodePoint) {
  if (icu_unicode_version() != unicode_version()) {
    GTEST_SKIP() << "ICU here follows Unicode " << icu_unicode_version() << ", the tables Unicode "
                 << unicode_version() << "; the two cannot be compared";
  }
  std::vector<std::string> disagreements;
  const auto note = [&](std::string_view rule, UChar32 c) {
    if (disagreements.size() < 20) disagreements.push_back(std::string(rule) + " of U+" + hex(c));
  };
  int count = 0;
  for (UChar32 c = 0; c <= UCHAR_MAX_VALUE; ++c) {
    const auto code_point = static_cast<char32_t>(c);
    if (is_printable(code_point) != printable_by_icu(c)) {
      ++count;
      note("is_printable", c);
    }
    if (is_grapheme_extend(code_point) != static_cast<bool>(u_hasBinaryProperty(c, UCHAR_GRAPHEME_EXTEND))) {
      ++count;
      note("is_grapheme_extend", c);
    }
    // Widths of unassigned code points are left out: ICU gives them defaults
    // by block, and they are escaped before they are ever shown.
    const auto width = static_cast<UEastAsianWidth>(u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH));
    const bool wide_by_icu = width == U_EA_WIDE || width == U_EA_FULLWIDTH;
    if (u_charType(c) != U_UNASSIGNED && is_wide(code_point) != wide_by_icu) {
      ++count;
      note("is_wide", c);
    }
  }
  EXPECT_EQ(count, 0) << "disagreements with ICU, the first: "
                      << ::testing::PrintToString(disagreements);
}

}  // namespace
}  // namespace cmdline::test
