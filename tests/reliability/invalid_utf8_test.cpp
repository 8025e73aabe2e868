// Malformed UTF-8 appended to each word of a few representative command lines,
// in turn: every position must give its documented outcome (the program name
// is only displayed, a path keeps its bytes on POSIX and is refused as
// BadValue on Windows, any other value is refused as BadText, a subcommand or
// switch name is unknown), never a crash.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "row_name.hpp"
#include "strict_utf8.hpp"
#include "vorn/cli.hpp"

namespace {

using vorn::cli::ErrorKind;
using vorn::test::is_strict_utf8;
using Words = std::vector<std::string>;

// What a corrupted word at one position does to the parse.
enum class Effect {
  Unchanged,           // same command as the clean vector
  KeptInPath,          // same command, `message_file` holding the corrupted bytes
  BadPath,             // refused: a path that is not UTF-8 where paths are UTF-16
  BadText,             // refused: the value is not valid text
  UnknownSubcommand,   // the word names no subcommand
  UnknownSwitch,       // the word names no switch
};

struct Row {
  const char* name;
  Words words;
  std::vector<Effect> effects;  // one per word, argument zero first
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// Malformed sequences of each kind a strict UTF-8 decoder refuses.
const std::vector<std::string> malformed = {
    "\xff",              // a byte that never occurs in UTF-8
    "\x80",              // a continuation byte without a lead
    "\xc0\xaf",          // an overlong encoding of '/'
    "\xed\xa0\x80",      // a UTF-16 surrogate
    "\xf4\x90\x80\x80",  // above U+10FFFF
    "\xe2\x82",          // a sequence cut short
};

using enum Effect;

const Row rows[] = {
    {"send", {"vorn", "send", "target", "from", "--reply-to", "myid"},
     {Unchanged, UnknownSubcommand, BadText, BadText, UnknownSwitch, BadText}},
    {"new_alarm", {"vorn", "new-alarm", "a1", "5m", "--message-file", "body.txt", "wake"},
     {Unchanged, UnknownSubcommand, BadText, BadText, UnknownSwitch, KeptInPath, BadText}},
    {"live_revive", {"vorn", "live", "revive", "myid", "--period", "300"},
     {Unchanged, UnknownSubcommand, UnknownSubcommand, BadText, UnknownSwitch, BadText}},
    {"live_signoff_short_switch", {"vorn", "live", "signoff", "myid", "yes", "-m", "bye"},
     // `-m` followed by more bytes takes them as its value.
     {Unchanged, UnknownSubcommand, UnknownSubcommand, BadText, BadText, BadText, BadText}},
    {"psyche_wrapper_numbers", {"vorn", "_psyche-wrapper", "a1", "60", "2", "main"},
     {Unchanged, UnknownSubcommand, BadText, BadText, BadText, BadText}},
};

// The check that the messages below are judged by: it must refuse every
// malformed sequence and keep the valid forms at their boundaries.
TEST(StrictUtf8Check, TellsMalformedFromValid) {
  for (const auto& bad : malformed) EXPECT_FALSE(is_strict_utf8("ok" + bad + "ok")) << bad.size() << " bytes";
  EXPECT_FALSE(is_strict_utf8("\xf8\x88\x80\x80\x80")) << "a five-byte form";
  EXPECT_FALSE(is_strict_utf8("ok\xe2\x82")) << "cut short at the end";
  for (const std::string_view good : {"", "plain", "\xc2\x80", "\xed\x9f\xbf", "\xee\x80\x80", "\xf4\x8f\xbf\xbf",
                                      "caf\xc3\xa9 \xe2\x80\xae \xf0\x9f\x98\x80"}) {
    EXPECT_TRUE(is_strict_utf8(good)) << good;
  }
}

// A Windows path is UTF-16 text, so there a path word must be UTF-8.
Effect on_this_platform(Effect effect) {
#ifdef _WIN32
  if (effect == KeptInPath) return BadPath;
#endif
  return effect;
}

ErrorKind kind_of(Effect effect) {
  switch (effect) {
    case BadPath: return ErrorKind::BadValue;
    case BadText: return ErrorKind::BadText;
    case UnknownSubcommand: return ErrorKind::UnknownSubcommand;
    default: return ErrorKind::UnknownSwitch;
  }
}

class InvalidUtf8 : public testing::TestWithParam<Row> {};

TEST_P(InvalidUtf8, EveryPositionGivesItsOutcome) {
  const Row& row = GetParam();
  ASSERT_EQ(row.effects.size(), row.words.size());
  const auto clean = vorn::cli::parse_command_line(row.words);
  ASSERT_TRUE(clean.has_value() && clean->command.has_value()) << "the clean vector must parse";

  for (std::size_t position = 0; position < row.words.size(); ++position) {
    for (const auto& bad : malformed) {
      Words words = row.words;
      words[position] += bad;
      const Effect effect = on_this_platform(row.effects[position]);
      SCOPED_TRACE(testing::Message() << "word " << position << " with " << bad.size() << " malformed bytes");
      const auto result = vorn::cli::parse_command_line(words);

      if (effect == Unchanged || effect == KeptInPath) {
        ASSERT_TRUE(result.has_value()) << vorn::cli::to_string(result.error().kind());
        vorn::cli::Cli expected = *clean;
        if (effect == KeptInPath) std::get<vorn::cli::NewAlarm>(*expected.command).message_file = std::filesystem::path(words[position]);
        EXPECT_TRUE(*result == expected) << vorn::cli::debug_string(*result->command);
        EXPECT_EQ(vorn::cli::debug_string(*result->command).find('\n'), std::string::npos);
      } else {
        ASSERT_FALSE(result.has_value()) << "parsed into a command";
        EXPECT_EQ(vorn::cli::to_string(result.error().kind()), vorn::cli::to_string(kind_of(effect)));
        // The message quotes the word readably: never a raw malformed byte.
        EXPECT_TRUE(is_strict_utf8(result.error().render())) << result.error().render();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Positions, InvalidUtf8, testing::ValuesIn(rows),
                         vorn::test::row_name);

}  // namespace
