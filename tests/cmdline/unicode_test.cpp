// The printability rule at its edges; every code point that ICU and the tables
// both assign is compared with ICU in unicode_icu_test.cpp, and the rule is
// checked through the rendering and messages in the model tests.
#include <gtest/gtest.h>

#include "vorn/cmdline/unicode.hpp"

namespace cmdline::test {
namespace {

TEST(Unicode, ValuesBeyondTheLastCodePointAreNeitherPrintableNorExtending) {
  // Cut to 20 bits, the first two would be U+10000 (a letter) and U+E0100 (a
  // variation selector).
  for (const char32_t c : {char32_t{0x110000}, char32_t{0x1E0100}, char32_t{0xFFFFFFFF}}) {
    EXPECT_FALSE(is_printable(c)) << static_cast<unsigned long>(c);
    EXPECT_FALSE(is_grapheme_extend(c)) << static_cast<unsigned long>(c);
  }
}

// A face assigned in Unicode 16.0: shown as itself, in two columns, like the
// emoji before it.
TEST(Unicode, RecentEmojiArePrintableAndWide) {
  EXPECT_TRUE(is_printable(U'\U0001FAE9'));
  EXPECT_TRUE(is_wide(U'\U0001FAE9'));
  EXPECT_EQ(display_width("\U0001FAE9"), 2u);
}

}  // namespace
}  // namespace cmdline::test
