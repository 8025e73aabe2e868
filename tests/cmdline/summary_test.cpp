// The one-line summary of a text: its first sentence, without the aside at
// its end, within 80 columns, never cut inside parentheses.
#include <gtest/gtest.h>

#include <string>

#include "vorn/cmdline/summary.hpp"
#include "vorn/cmdline/unicode.hpp"

namespace cmdline {
namespace {

// `count` words of three columns, "w00 w01 w02 ...": 4 * count - 1 columns.
std::string words(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    // The separator goes before each word but the first, so no space is left at the end: 15 words
    // give 45 columns of text and 14 spaces, 59 in all.
    if (!out.empty()) out += ' ';
    out += 'w';
    // Two digits hold an index up to 99, so `count` may go up to 100; beyond that '0' + i / 10 is
    // no longer a digit.
    out += static_cast<char>('0' + i / 10);
    out += static_cast<char>('0' + i % 10);
  }
  return out;
}

// Rows may look alike and still differ in result: "Register a perch (listener inbox)" loses its
// aside, while "(internal)" keeps it, since dropping it would leave no text at all.
TEST(Summary, FirstSentenceWithoutTrailingAside) {
  struct Case {
    std::string text;
    std::string summary;
    const char* why;
  };
  const Case cases[] = {
      {"List live agents", "List live agents", "a short text is its own summary"},
      {"", "", "nothing to summarise"},
      {"Schedule a one-shot timed reminder (formerly the live-scoped timed-pulse subcommand; relocated under "
       "$VORN because the Self listener owns firing. See Phase 18.7)",
       "Schedule a one-shot timed reminder", "a sentence end inside parentheses is not the end"},
      {"Fork an existing live agent's psyche state to a new ID and start it. Copies {src}.md and more",
       "Fork an existing live agent's psyche state to a new ID and start it", "the first sentence, no '.'"},
      {"Register a perch (listener inbox)", "Register a perch", "the aside at the end goes"},
      {"Send a (quick) message now", "Send a (quick) message now", "an aside inside the sentence stays"},
      {"Print help for the subcommand(s)", "Print help for the subcommand(s)", "a parenthesis within a word"},
      {"(internal)", "(internal)", "an aside that is the whole text stays"},
      {"Do it (a) (b). More", "Do it", "every aside at the end goes"},
      {"Do it, (for now)", "Do it", "no separator is left dangling"},
      {"Version 1.2 of it. More", "Version 1.2 of it", "a '.' within a word ends nothing"},
      {"Is it done? Then go", "Is it done?", "a question keeps its mark"},
      {"One line\nand\t the next", "One line and the next", "white space made single spaces"},
      {"  Padded.  ", "Padded", "no space at either end"},
  };
  for (const Case& c : cases) EXPECT_EQ(summary(c.text), c.summary) << c.why;
}

TEST(Summary, CutsALongSentenceAtASpaceOutsideParentheses) {
  struct Case {
    std::string text;
    std::string summary;
    const char* why;
  };
  const std::string long_words = words(22);  // 87 columns
  // The whole is 7 + 99 + 5 = 111 columns. Its spaces outside the parentheses come after "Start"
  // and after ")", and the second lies past column 80, so the cut has to fall back to the first.
  const std::string parenthesised = "Start (" + words(25) + ") now";
  // With no space to cut at, the text is cut at column 79, which leaves one column for the
  // ellipsis.
  const std::string one_word(100, 'x');
  const Case cases[] = {
      {words(20), words(20), "79 columns need no cut"},
      {long_words, words(20) + "\xe2\x80\xa6", "at the last space that leaves room for the ellipsis"},
      {parenthesised, "Start\xe2\x80\xa6", "never inside the parentheses"},
      {one_word, std::string(79, 'x') + "\xe2\x80\xa6", "a word wider than the line is cut within it"},
  };
  for (const Case& c : cases) {
    const std::string got = summary(c.text);
    EXPECT_EQ(got, c.summary) << c.why;
    // The limit is checked in columns because the ellipsis is three bytes but one column:
    // words(20) with it is 82 bytes and 80 columns.
    EXPECT_LE(display_width(got), summary_columns) << c.why;
  }
}

TEST(Summary, CountsColumnsNotBytesAndKeepsCharactersWhole) {
  // 40 wide characters are 80 columns: no cut. One more, and the cut keeps
  // whole characters, 39 of them (78 columns) and the ellipsis.
  std::string wide;
  // Each character is three bytes, so this text is 120 bytes long; a limit counted in bytes would
  // cut it.
  for (int i = 0; i < 40; ++i) wide += "\xe4\xb8\xad";
  EXPECT_EQ(summary(wide), wide);
  std::string cut;
  // A 40th character beside the ellipsis would make 81 columns, so the result stops at 79 and
  // leaves one column unused.
  for (int i = 0; i < 39; ++i) cut += "\xe4\xb8\xad";
  EXPECT_EQ(summary(wide + "\xe4\xb8\xad"), cut + "\xe2\x80\xa6");
  // A byte that is not UTF-8 counts as one column.
  EXPECT_EQ(summary(std::string(100, '\xff')), std::string(79, '\xff') + "\xe2\x80\xa6");
}

}  // namespace
}  // namespace cmdline
