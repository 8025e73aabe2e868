// Paths as command-line words on the platform the tests run on: POSIX keeps
// a word's bytes; Windows reads words as UTF-8 and refuses the rest.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "vorn/cmdline/path_text.hpp"

namespace cmdline::test {
namespace {

TEST(PathText, WordsRoundTrip) {
  for (const std::string_view word : {"a b/c", "-", "dir/h\xC3\xA9llo", "\xE2\x80\x94/\xF0\x9F\x98\x80"}) {
    SCOPED_TRACE(word);
    const auto path = path_from_word(word);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(word_from_path(*path), word);
  }
}

#ifdef _WIN32

TEST(PathText, WindowsReadsWordsAsUtf8) {
  EXPECT_EQ(path_from_word("h\xC3\xA9llo")->native(), L"h\u00e9llo");
  EXPECT_EQ(path_from_word("dir/\xFF\xFE"), std::nullopt);
  EXPECT_EQ(path_from_word("\xED\xA0\x80"), std::nullopt);
  // A path that is not valid UTF-16 has a word that is not UTF-8.
  EXPECT_EQ(word_from_path(std::filesystem::path(std::wstring{L'a', wchar_t{0xD800}})), "a\xED\xA0\x80");
}

#else

TEST(PathText, PosixKeepsTheBytes) {
  const std::string_view bytes = "dir/\xFF\xFE";
  EXPECT_EQ(path_from_word(bytes)->native(), bytes);
  EXPECT_EQ(word_from_path(std::filesystem::path(std::string(bytes))), bytes);
}

#endif

}  // namespace
}  // namespace cmdline::test
