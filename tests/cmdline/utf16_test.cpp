// Conversion between UTF-16 and UTF-8: every length of sequence both ways,
// unpaired surrogates kept apart from valid text, and UTF-8 that has no
// UTF-16 form refused.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "vorn/cmdline/utf16.hpp"

namespace cmdline::test {
namespace {

using namespace std::string_view_literals;

struct Pair {
  std::u16string_view utf16;
  std::string_view utf8;
};

constexpr Pair valid[] = {
    {u"", ""},
    {u"vorn", "vorn"},
    {u"h\u00e9llo", "h\xC3\xA9llo"},                    // two bytes
    {u"\u20ac\u2014", "\xE2\x82\xAC\xE2\x80\x94"},      // three bytes
    {u"a\U0001F600b", "a\xF0\x9F\x98\x80" "b"},          // a surrogate pair, four bytes
    {u"\U00010000", "\xF0\x90\x80\x80"},                // the first code point past U+FFFF: D800 DC00
    {u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},                // the last code point
    {u"\uFFFF\u0000"sv, "\xEF\xBF\xBF\0"sv},
};

TEST(Utf16, ValidTextBothWays) {
  for (const Pair& pair : valid) {
    SCOPED_TRACE(pair.utf8);
    EXPECT_EQ(utf8_from_utf16(pair.utf16), pair.utf8);
    EXPECT_EQ(utf16_from_utf8(pair.utf8), std::u16string(pair.utf16));
  }
}

// An unpaired surrogate becomes the three bytes of its value, which strict
// UTF-8 refuses, so it cannot pass for text and does not vanish.
TEST(Utf16, UnpairedSurrogatesAreNotValidUtf8) {
  const Pair unpaired[] = {
      {u"a\xD800", "a\xED\xA0\x80"},
      {u"\xDC00z", "\xED\xB0\x80z"},
      {u"\xDC00\xD800", "\xED\xB0\x80\xED\xA0\x80"},  // low before high is no pair
      {u"\xD800\xD800\xDC00", "\xED\xA0\x80\xF0\x90\x80\x80"},
  };
  for (const Pair& pair : unpaired) {
    SCOPED_TRACE(pair.utf8);
    EXPECT_EQ(utf8_from_utf16(pair.utf16), pair.utf8);
    EXPECT_EQ(utf16_from_utf8(pair.utf8), std::nullopt);
  }
}

TEST(Utf16, RefusesWhatIsNotStrictUtf8) {
  for (const std::string_view bytes : {"\xFF", "a\xC3", "\xC0\xAF", "\xF4\x90\x80\x80", "\x80"}) {
    EXPECT_EQ(utf16_from_utf8(bytes), std::nullopt) << testing::PrintToString(std::string(bytes));
  }
}

}  // namespace
}  // namespace cmdline::test
