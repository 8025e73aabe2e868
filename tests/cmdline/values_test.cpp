// Each value type with values it accepts and refuses.
#include <gtest/gtest.h>

#include "test_tree.hpp"
#include "test_arena.hpp"

namespace cmdline::test {
namespace {

struct ValueCase {
  std::string_view switch_name;  // a switch of `types` whose id is the same
  std::string input;
  std::string expected;  // the rendered value, or "!" and the ErrorKind
};

// A path keeps the bytes of its word on POSIX; a Windows path is UTF-16 text,
// so there the word must be UTF-8.
#ifdef _WIN32
const std::string path_of_bytes = "!BadValue";
#else
// The two bytes are not valid UTF-8, so this expects them back unchanged, with no replacement
// character.
const std::string path_of_bytes = "path\"dir/\xFF\xFE\"";
#endif

// The number rows sit on both sides of each limit: 18446744073709551615 is the largest 64-bit
// value and the next row is one more. 18446744073709551616 is also tried as a 32-bit value, where
// keeping the low bits would give 0. The signs differ by type: "-0" is refused for `big` but is 0
// for `small`. "1\xFF" gives BadText and not BadNumber, so bad UTF-8 is reported ahead of bad
// digits.
const ValueCase value_cases[] = {
    {"text", "hello", R"("hello")"},
    {"text", "", R"("")"},
    {"text", "-x", R"("-x")"},
    {"text", "h\xC3\xA9llo \xE2\x9C\x93 \xF0\x9F\x98\x80", "\"h\xC3\xA9llo \xE2\x9C\x93 \xF0\x9F\x98\x80\""},
    {"text", "\xFF", "!BadText"},
    {"text", "ab\xE2\x82", "!BadText"},          // cut short
    {"text", "\xC0\x80", "!BadText"},             // overlong NUL
    {"text", "\xE0\x80\xAF", "!BadText"},         // overlong '/'
    {"text", "\xED\xA0\x80", "!BadText"},         // surrogate
    {"text", "\xF4\x90\x80\x80", "!BadText"},     // above U+10FFFF
    {"text", "\x80", "!BadText"},                 // lone continuation byte
    {"big", "0", "0"},
    {"big", "007", "7"},
    {"big", "+7", "7"},
    {"big", "18446744073709551615", "18446744073709551615"},
    {"big", "18446744073709551616", "!BadNumber"},
    {"big", "99999999999999999999", "!BadNumber"},
    {"big", "184467440737095516150", "!BadNumber"},
    {"big", "", "!BadNumber"},
    {"big", "+", "!BadNumber"},
    {"big", "++1", "!BadNumber"},
    {"big", "-0", "!BadNumber"},
    {"big", "-1", "!BadNumber"},
    {"big", "1.5", "!BadNumber"},
    {"big", " 1", "!BadNumber"},
    {"big", "1 ", "!BadNumber"},
    {"big", "0x10", "!BadNumber"},
    {"big", "1_000", "!BadNumber"},
    {"big", "1e3", "!BadNumber"},
    {"big", "\xD9\xA1", "!BadNumber"},  // ARABIC-INDIC DIGIT ONE
    {"big", "1\xFF", "!BadText"},
    {"small", "0", "0"},
    {"small", "+0", "0"},
    {"small", "-0", "0"},
    {"small", "-000", "0"},
    {"small", "4294967295", "4294967295"},
    {"small", "+4294967295", "4294967295"},
    {"small", "4294967296", "!BadNumber"},
    {"small", "18446744073709551616", "!BadNumber"},
    {"small", "-1", "!BadNumber"},
    {"small", "+-1", "!BadNumber"},
    {"small", "-", "!BadNumber"},
    {"small", "12a", "!BadNumber"},
    {"small", "\xFF", "!BadText"},
    {"file", "a b/c", R"(path"a b/c")"},
    {"file", "-", R"(path"-")"},
    {"file", "dir/\xFF\xFE", path_of_bytes},
    {"file", "", "!BadValue"},
};

TEST(Values, EachTypeAcceptsAndRefuses) {
  const Command root = test_tree();
  for (const ValueCase& c : value_cases) {
    // The value is attached with '=' so that inputs such as "-x", "-1" or the empty string stay in
    // one word with their switch.
    const std::string word = "--" + std::string(c.switch_name) + "=" + c.input;
    SCOPED_TRACE(word);
    const std::string got = render(root, parse_words(root, {"types", word}));
    // For a refusal just the kind is compared: "!BadNumber" must give a line that starts with
    // "error BadNumber:". The colon keeps a longer kind with the same beginning from matching.
    if (c.expected.starts_with('!')) {
      EXPECT_TRUE(got.starts_with("error " + c.expected.substr(1) + ":")) << got;
    } else {
      // The options of `types` have no defaults, so the given switch is the one field in the line:
      // "--big=007" gives "prog() types(big=7)".
      EXPECT_EQ(got, "prog() types(" + std::string(c.switch_name) + "=" + c.expected + ")");
    }
  }
}

TEST(Values, PositionalsAndListsConvertEachWord) {
  // Neither argument sets a value name, so the message below shows the id in capitals, <REST>.
  Command root = Command("prog", test_arena()).subcommand(Command("nums", test_arena()).args({
      Arg::positional("one").type(ValueType::U32).required(),
      Arg::positional("rest").type(ValueType::U64).trailing(),
  }));
  EXPECT_EQ(render(root, parse_words(root, {"nums", "4", "5", "+6", "007"})),
            "prog() nums(one=4 rest=[5,6,7])");
  // One bad word in the list fails the whole parse, although "5" before it converts.
  EXPECT_EQ(render(root, parse_words(root, {"nums", "4", "5", "x"})),
            "error BadNumber: invalid value 'x' for '<REST>': expected decimal digits with an optional leading '+'");
}

TEST(Values, DefaultsGoThroughTheirType) {
  const Command root = test_tree();
  // The missing quotes around 500 show that the default text became a number. Arguments with
  // neither a value nor a default, such as `words` and `count`, are left out of the line.
  EXPECT_EQ(render(root, parse_words(root, {"leaf", "x"})), R"(prog() leaf(id="x" mode="listen" timeout=500 all=false))");

  // A default that does not fit its type is accepted while the command is built; the error comes
  // from the parse that needs it.
  Command bad = Command("prog", test_arena()).arg(Arg::option("wait").long_name("wait").type(ValueType::U64).default_value("soon"));
  const auto result = parse(bad, std::vector<std::string>{"prog"});
  // Stops the test here if the parse succeeded, since error() may be called only on a failed
  // result.
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind(), ErrorKind::BadNumber);
  EXPECT_EQ(result.error().message(),
            "invalid value 'soon' for '--wait <WAIT>': expected decimal digits with an optional leading '+'");
  // Given, the value replaces the bad default and the parse succeeds.
  EXPECT_EQ(render(bad, parse(bad, std::vector<std::string>{"prog", "--wait", "3"})), "prog(wait=3)");
}

TEST(Values, AbsentArgumentsAreDeclaredWithTheirType) {
  const Command root = test_tree();
  auto result = parse_words(root, {"leaf", "x"});
  ASSERT_TRUE(result);
  auto leaf = result->take_subcommand();
  ASSERT_TRUE(leaf);
  // Asking with the declared type gives an empty result for an option that was not given.
  EXPECT_FALSE(leaf->second.take_one<std::uint32_t>("count"));
  // The type is checked even though there is no value to convert, so a wrong type in a caller
  // shows on command lines without the option too. The call runs in a child process, and the text
  // is matched against what that process writes to stderr.
  EXPECT_DEATH((void)leaf->second.take_one<std::string>("count"), "taken as a string");
}

}  // namespace
}  // namespace cmdline::test
