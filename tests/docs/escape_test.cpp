// Escaping for each document format, as tables of {raw, written} pairs, and
// the date on the man pages.
#include <gtest/gtest.h>

#include <string>

#include "fuzz_dictionary.hpp"
#include "json_text.hpp"
#include "markdown_text.hpp"
#include "page_date.hpp"
#include "roff_text.hpp"

namespace {

struct Pair {
  std::string raw;
  std::string written;
};

using Escape = std::string (*)(std::string_view);

void expect_table(Escape escape, std::initializer_list<Pair> table) {
  for (const Pair& pair : table) EXPECT_EQ(escape(pair.raw), pair.written) << "raw: " << pair.raw;
}

TEST(Escape, Roff) {
  expect_table(vorn::gen::escape_roff, {
      {"plain text, 42 (x)", "plain text, 42 (x)"},
      {"--reply-to", "\\-\\-reply\\-to"},
      {"a\\b", "a\\(rsb"},
      {".TH x", "\\&.TH x"},
      {"x\n.y", "x\n\\&.y"},
      {"a.b", "a.b"},
      {" x", "\\& x"},
      {"'br", "\\(aqbr"},
      {"say \"hi\"", "say \\(dqhi\\(dq"},
      {"`live start <new_id>`", "\\(galive start <new_id>\\(ga"},
      {"ID \xe2\x80\x94 must", "ID \\(em must"},
      {"~^", "\\(ti\\(ha"},
      {"caf\xc3\xa9 \xf0\x9f\x98\x80", "caf\\[u00E9] \\[u1F600]"},
      {"\x07\x7f\xc2\x85", "\\(rsu{7}\\(rsu{7f}\\(rsu{85}"},
      // Format characters and separators that would hide or reorder text.
      {"a\u200bb\u202ec\u2028", "a\\(rsu{200b}b\\(rsu{202e}c\\(rsu{2028}"},
      {"\xff\xe2\x82", "\\(rsxff\\(rsxe2\\(rsx82"},
  });
}

TEST(Escape, Markdown) {
  expect_table(vorn::gen::escape_markdown, {
      {"plain text (x): 42", "plain text (x): 42"},
      {"one <EVENT> line", "one \\<EVENT\\> line"},
      {"Notification|idle_prompt", "Notification\\|idle\\_prompt"},
      {"an `auto`/`pick` spec", "an \\`auto\\`/\\`pick\\` spec"},
      {"*x* __y__ ~~z~~", "\\*x\\* \\_\\_y\\_\\_ \\~\\~z\\~\\~"},
      {"kind is \"resolve\"", "kind is \"resolve\""},
      {"a\\b", "a\\\\b"},
      {"[x](y) ![i](j)", "\\[x\\](y) !\\[i\\](j)"},
      {"&amp; &#35;", "\\&amp; \\&#35;"},
      {"under $VORN", "under \\$VORN"},
      {"# not a heading", "\\# not a heading"},
      {"- not a list", "\\- not a list"},
      {"+ not a list", "\\+ not a list"},
      {"> not a quote", "\\> not a quote"},
      {"18. not a list", "18\\. not a list"},
      {"1) not a list", "1\\) not a list"},
      {"fire-and-forget 18.7 #3", "fire-and-forget 18.7 #3"},
      {"two\nlines", "two<br>lines"},
  });
}

TEST(Escape, MarkdownCodeSpan) {
  expect_table(vorn::gen::markdown_code_span, {
      {"--timeout <TIMEOUT>", "`--timeout <TIMEOUT>`"},
      {"a|b", "`a\\|b`"},
      {"a`b", "``a`b``"},
      {"`x", "`` `x ``"},
  });
}

TEST(Escape, MarkdownCodeBlock) {
  EXPECT_EQ(vorn::gen::markdown_code_block("vorn [COMMAND]", "text"), "```text\nvorn [COMMAND]\n```\n");
  EXPECT_EQ(vorn::gen::markdown_code_block("a```b\n", "text"), "````text\na```b\n````\n");
}

TEST(Escape, Json) {
  expect_table(vorn::gen::json_string, {
      {"plain", "\"plain\""},
      {"say \"hi\" \\", "\"say \\\"hi\\\" \\\\\""},
      {"\n\t\r\b\f", "\"\\n\\t\\r\\b\\f\""},
      {std::string("\x01\x1f\0", 3), "\"\\u0001\\u001f\\u0000\""},
      {"\xe2\x80\x94 </x>", "\"\xe2\x80\x94 </x>\""},
      {"\xff", "\"\xef\xbf\xbd\""},
  });
}

TEST(Escape, DictionaryEntry) {
  expect_table(vorn::gen::dictionary_entry, {
      {"--period", "\"--period\\x00\"\n"},
      {"--period=", "\"--period=\"\n"},
      {"a\"b\\", "\"a\\\"b\\\\\\x00\"\n"},
      {"\xff\x01", "\"\\xff\\x01\\x00\"\n"},
      {"", "\"\\x00\"\n"},
  });
}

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

TEST(PageDate, RefusesWhatIsNotANumberOfSecondsOrOutOfRange) {
  for (const char* epoch : {"", "abc", "-1", "12x", " 12", "99999999999999999999", "253402300800", "1000000000000000"}) {
    EXPECT_FALSE(vorn::gen::page_date(epoch).has_value()) << epoch;
  }
}

}  // namespace
