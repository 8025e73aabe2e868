// The Markdown code spans and blocks, the fuzz dictionary's entries, as
// tables of {raw, written} pairs, and the date on the man pages.
#include <gtest/gtest.h>

#include <string>

#include "fuzz_dictionary.hpp"
#include "markdown_text.hpp"
#include "page_date.hpp"

namespace {

struct Pair {
  std::string raw;
  std::string written;
};

using Escape = std::string (*)(std::string_view);

// Takes a plain function pointer, so one loop serves each escape function that maps a string_view
// to a string.
void expect_table(Escape escape, std::initializer_list<Pair> table) {
  for (const Pair& pair : table) EXPECT_EQ(escape(pair.raw), pair.written) << "raw: " << pair.raw;
}

// The delimiter is longer than the run of backticks inside, hence two around "a`b". Text that
// starts with a backtick also gets a space at each end, or its own backtick would join the
// delimiter.
TEST(Escape, MarkdownCodeSpan) {
  expect_table(vorn::gen::markdown_code_span, {
      {"--timeout <TIMEOUT>", "`--timeout <TIMEOUT>`"},
      {"a|b", "`a\\|b`"},
      {"a`b", "``a`b``"},
      {"`x", "`` `x ``"},
  });
}

// The second text already ends in a newline and gets no other before the closing fence.
TEST(Escape, MarkdownCodeBlock) {
  EXPECT_EQ(vorn::gen::markdown_code_block("vorn [COMMAND]", "text"), "```text\nvorn [COMMAND]\n```\n");
  EXPECT_EQ(vorn::gen::markdown_code_block("a```b\n", "text"), "````text\na```b\n````\n");
}

// An entry ends in a zero byte unless its text ends in '=', where a value can follow directly.
TEST(Escape, DictionaryEntry) {
  expect_table(vorn::gen::dictionary_entry, {
      {"--period", "\"--period\\x00\"\n"},
      {"--period=", "\"--period=\"\n"},
      {"a\"b\\", "\"a\\\"b\\\\\\x00\"\n"},
      {"\xff\x01", "\"\\xff\\x01\\x00\"\n"},
      {"", "\"\\x00\"\n"},
  });
}

// 86399 is the last second of the first day, and 951782400 falls on the leap day of 2000.
TEST(PageDate, IsTheUtcDayOfSourceDateEpoch) {
  const std::pair<const char*, const char*> cases[] = {
      {"0", "1970-01-01"},
      {"86399", "1970-01-01"},
      {"951782400", "2000-02-29"},
      {"1700000000", "2023-11-14"},
      {"253402300799", "9999-12-31"},
  };
  for (const auto& [epoch, date] : cases) EXPECT_EQ(vorn::gen::page_date(epoch), date) << epoch;
}

// 253402300800 is one second past the end of year 9999, while the twenty nines do not fit in 64
// bits.
TEST(PageDate, RefusesWhatIsNotANumberOfSecondsOrOutOfRange) {
  for (const char* epoch : {"", "abc", "-1", "12x", " 12", "99999999999999999999", "253402300800", "1000000000000000"}) {
    EXPECT_FALSE(vorn::gen::page_date(epoch).has_value()) << epoch;
  }
}

}  // namespace
