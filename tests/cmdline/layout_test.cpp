// Help and errors laid out at a width: where lines break, how columns are
// counted, and what never changes.
#include <gtest/gtest.h>

#include <string>

#include "test_tree.hpp"

namespace cmdline::test {
namespace {

std::string leaf_help_at(std::size_t width) {
  const Command root = test_tree();
  return plain_text(layout_help(help_page(*root.find_subcommand("leaf"), "prog leaf"), width));
}

// A section whose names leave 30 columns or more keeps its descriptions
// beside them; one that leaves fewer puts each description below its name.
// At 50 columns only the options' names leave fewer: all above them stays as
// the unwrapped page has it (help_test.cpp compares that page whole).
TEST(Layout, DescriptionsGoBelowNamesWhenTheColumnIsTooNarrow) {
  const std::string unwrapped = leaf_help_at(0);
  const std::size_t options = unwrapped.find("\nOptions:\n");
  ASSERT_NE(options, std::string::npos) << unwrapped;
  EXPECT_EQ(leaf_help_at(50),
            unwrapped.substr(0, options + 1) +
            "Options:\n"
            "      --timeout <TIMEOUT>\n"
            "          How long to wait [default: 500]\n"
            "  -m, --message <MESSAGE>\n"
            "          Text to send\n"
            "  -a, --all\n"
            "          Act on everything\n"
            "  -c <COUNT>\n"
            "          How many\n"
            "      --file <FILE>\n"
            "  -h, --help\n"
            "          Print help\n");
  // Exactly 30 columns left for the descriptions is enough.
  EXPECT_NE(leaf_help_at(57).find("  -m, --message <MESSAGE>  Text to send\n"), std::string::npos);
  EXPECT_NE(leaf_help_at(56).find("  -m, --message <MESSAGE>\n          Text to send\n"), std::string::npos);
}

// Lines break under the first word after a label, and a word wider than the
// line keeps a line of its own, whole.
TEST(Layout, LongWordsStayWhole) {
  const StyledText usage = {{Style::Heading, "Usage:"}, {Style::Plain, " prog [OPTIONS] <A-LONG-PLACEHOLDER>"}};
  const HelpPage page{"short " + std::string(30, 'x') + " tail", usage, {}};
  EXPECT_EQ(plain_text(layout_help(page, 12)),
            "short\n" + std::string(30, 'x') + "\ntail\n\n"
            "Usage: prog\n       [OPTIONS]\n       <A-LONG-PLACEHOLDER>\n");
}

// Columns, not bytes: a wide character takes two, a combining mark none.
TEST(Layout, CountsDisplayColumns) {
  const auto about_at = [](std::string about, std::size_t width) {
    return plain_text(layout_help(HelpPage{std::move(about), {{Style::Heading, "Usage:"}}, {}}, width));
  };
  // 11 columns in 17 bytes fit in 12.
  EXPECT_EQ(about_at("日本 語 abc", 12), "日本 語 abc\n\nUsage:\n");
  // 14 columns in 20 bytes, but only 8 characters, do not fit in 13.
  EXPECT_EQ(about_at("日本語日本語 x", 13), "日本語日本語\nx\n\nUsage:\n");
  // "e" and a combining acute accent take one column.
  EXPECT_EQ(about_at("cafe\xCC\x81 bar", 8), "cafe\xCC\x81 bar\n\nUsage:\n");
  // The em dash takes one column.
  EXPECT_EQ(about_at("a \xE2\x80\x94 b", 5), "a \xE2\x80\x94 b\n\nUsage:\n");
}

// Errors wrap under their label too; the user's word is never split, even
// where it holds spaces, and keeps its escapes.
TEST(Layout, ErrorsWrapAroundTheUsersWord) {
  const Command root = test_tree();
  EXPECT_EQ(parse_words(root, {"send", "a", "b", "one two\tthree four"}).error().render(24),
            "error: unexpected\n"
            "       argument\n"
            "       'one two\\tthree four'\n"
            "       found\n"
            "\n"
            "Usage: prog send\n"
            "       [OPTIONS]\n"
            "       <TARGET> [FROM]\n"
            "\n"
            "For more information,\n"
            "try '--help'.\n");
}

// Without a width nothing is wrapped, however long the lines.
TEST(Layout, WidthZeroKeepsEveryLineWhole) {
  const Command root = test_tree();
  const std::string long_word(500, 'w');
  EXPECT_EQ(parse_words(root, {"send", "a", "b", long_word}).error().render(0),
            "error: unexpected argument '" + long_word + "' found\n\nUsage: prog send [OPTIONS] <TARGET> [FROM]\n\n"
            "For more information, try '--help'.\n");
  EXPECT_EQ(leaf_help_at(0), render_help(*root.find_subcommand("leaf"), "prog leaf"));
}

}  // namespace
}  // namespace cmdline::test
