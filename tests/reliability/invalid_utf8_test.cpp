// Malformed UTF-8 appended to each word of a few representative command lines,
// in turn: every position must give its documented outcome (the program name
// is only displayed, a path keeps its bytes, any other value is refused as
// BadText, a subcommand or switch name is unknown), never a crash.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "vorn/cli.hpp"

namespace {

using vorn::cli::ErrorKind;
using Words = std::vector<std::string>;

// What a corrupted word at one position does to the parse.
enum class Effect {
  Unchanged,           // same command as the clean vector
  KeptInPath,          // same command, `message_file` holding the corrupted bytes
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

// Strict UTF-8: no overlongs, no surrogates, nothing above U+10FFFF.
bool is_valid_utf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if (lead < 0x80) { ++i; continue; }
    if (lead >= 0xc2 && lead <= 0xdf) { length = 2; code = lead & 0x1f; minimum = 0x80; }
    else if (lead >= 0xe0 && lead <= 0xef) { length = 3; code = lead & 0x0f; minimum = 0x800; }
    else if (lead >= 0xf0 && lead <= 0xf4) { length = 4; code = lead & 0x07; minimum = 0x10000; }
    else return false;
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xc0) != 0x80) return false;
      code = (code << 6) | (next & 0x3f);
    }
    if (code < minimum || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
    i += length;
  }
  return true;
}

ErrorKind kind_of(Effect effect) {
  switch (effect) {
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
      const Effect effect = row.effects[position];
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
        EXPECT_TRUE(is_valid_utf8(result.error().render())) << result.error().render();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Positions, InvalidUtf8, testing::ValuesIn(rows),
                         [](const testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

}  // namespace
