// Commands written back as argument vectors: the round trip through
// parse_command_line over generated values, a few canonical vectors, and the
// values that no command line can carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "command_values.hpp"
#include "joined.hpp"
#include "not_utf8_path.hpp"
#include "row_name.hpp"
#include "vorn/cli.hpp"

namespace vorn::cli {
namespace {

using Args = std::vector<std::string>;

// Pieces of text values, each there for a reason: the empty text; words that
// read as a switch, the separator or a built-in (`-`, `--`, `-x`, `--x`,
// `-h`, `--help`, `help`); a subcommand name; `=`, which splits `--name=value`;
// spaces; text beyond ASCII, a control character and a bidirectional
// override; and a long run. Values are one to three pieces joined.
constexpr std::array<std::string_view, 20> text_pieces{
    "", "x", "-", "--", "-x", "--x", "-h", "--help", "help", "live", "=", "a=b", "a b", " ",
    "\xC3\xA9t\xC3\xA9", "\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80", "\t\n", "\xE2\x80\xAE", "+1",
    "a-long-value-a-long-value-a-long-value-a-long-value-a-long-value-a-long-value-a-long-value"};

// Choices from a fixed-seed generator, always values a command line can carry.
class SeededChoices {
 public:
  explicit SeededChoices(std::uint64_t seed) : random_(seed) {}

  std::size_t pick(std::size_t n) { return static_cast<std::size_t>(random_() % n); }
  std::uint64_t number() { return random_(); }

  std::string text() {
    std::string out;
    for (std::size_t pieces = 1 + pick(3); pieces > 0; --pieces) out += text_pieces[pick(text_pieces.size())];
    return out;
  }

  // Not empty; a quarter begin with bytes that are not UTF-8, which a path may hold.
  std::filesystem::path path() {
    std::string bytes = (pick(4) == 0 ? "\xFF\xFE" : "") + text();
    return bytes.empty() ? "-" : bytes;
  }

 private:
  std::mt19937_64 random_;
};

TEST(ToArgs, GeneratedCommandsParseBackToThemselves) {
  SeededChoices choices(20240611);
  std::array<bool, std::variant_size_v<Commands>> seen{};
  std::array<bool, std::variant_size_v<LiveCommands>> seen_live{};
  for (int i = 0; i < 4000; ++i) {
    const Commands command = command_values::make_variant<Commands>(choices);
    seen[command.index()] = true;
    if (const auto* live = std::get_if<Live>(&command)) seen_live[live->command.index()] = true;

    const auto args = to_args(command);
    ASSERT_TRUE(args.has_value()) << debug_string(command) << "\n" << args.error().message();
    const auto parsed = parse_command_line(*args);
    ASSERT_TRUE(parsed.has_value()) << debug_string(command) << "\n" << vorn::test::joined(*args) << "\n"
                                    << parsed.error().message();
    ASSERT_EQ(parsed->command, command) << debug_string(command) << "\n" << vorn::test::joined(*args) << "\nparsed as\n"
                                        << debug_string(*parsed->command);
  }
  EXPECT_EQ(std::ranges::count(seen, false), 0) << "a variant of Commands was never generated";
  EXPECT_EQ(std::ranges::count(seen_live, false), 0) << "a variant of LiveCommands was never generated";
}

struct Canonical {
  const char* name;
  Commands command;
  Args args;
};

void PrintTo(const Canonical& c, std::ostream* out) { *out << c.name; }

class ToArgsCanonical : public testing::TestWithParam<Canonical> {};

TEST_P(ToArgsCanonical, Vector) {
  const auto args = to_args(GetParam().command);
  ASSERT_TRUE(args.has_value()) << args.error().message();
  EXPECT_EQ(*args, GetParam().args) << vorn::test::joined(*args);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToArgsCanonical,
    testing::Values(
        Canonical{"field_less", Whoami{}, {"vorn", "whoami"}},
        Canonical{"option_value_with_dash", Send{.target = "t", .from = {}, .reply_to = "-x", .deferred = false}, {"vorn", "send", "--reply-to=-x", "t"}},
        Canonical{"positional_with_dash_after_separator", Send{.target = "-t", .from = "--", .reply_to = {}, .deferred = true},
                  {"vorn", "send", "--deferred", "--", "-t", "--"}},
        Canonical{"lone_dash_needs_no_separator", Ring{.target = "-", .from = ""}, {"vorn", "ring", "-", ""}},
        Canonical{"defaults_written_out", Poll{.id = "myid", .mode = "listen", .setup = false, .live = false, .psyche = false,
                       .timeout = 500, .session_id = {}, .pulse_interval = {}, .once = false},
                  {"vorn", "poll", "--timeout=500", "myid", "listen"}},
        Canonical{"every_option_of_poll",
                  Poll{.id = "a", .mode = "b", .setup = true, .live = true, .psyche = true, .timeout = 0,
                       .session_id = "=", .pulse_interval = std::numeric_limits<std::uint64_t>::max(), .once = true},
                  {"vorn", "poll", "--setup", "--live", "--psyche", "--timeout=0", "--session-id==",
                   "--pulse-interval=18446744073709551615", "--once", "a", "b"}},
        Canonical{"list_opened_by_a_plain_word", Live{live::ContextSave{.self_id = "s", .summary = {"a", "--b"}}},
                  {"vorn", "live", "context-save", "s", "a", "--b"}},
        Canonical{"list_opened_by_a_dash_word", Live{live::AmendSignoff{.self_id = "s", .message = {"-m", "x"}}},
                  {"vorn", "live", "amend-signoff", "--", "s", "-m", "x"}},
        Canonical{"options_before_positionals",
                  NewAlarm{.self_id = "q", .time_spec = "5m", .message_file = "/tmp/m", .message = {"hi"}},
                  {"vorn", "new-alarm", "--message-file=/tmp/m", "q", "5m", "hi"}},
        Canonical{"internal_entry_point", PsycheWrapper{.self_id = "q", .period = 300, .gen = 4294967295, .session_name = "s"},
                  {"vorn", "_psyche-wrapper", "q", "300", "4294967295", "s"}}),
    vorn::test::row_name);

// The error of to_args for `command`, which must fail.
ParseError error_of(const Commands& command) {
  auto args = to_args(command);
  EXPECT_FALSE(args.has_value()) << vorn::test::joined(*args);
  return args ? ParseError(cmdline::facts::UnmatchedArgument{"(to_args succeeded)"}) : args.error();
}

TEST(ToArgs, RefusesValuesThatTheParseRefusesWithTheParsesError) {
  struct Row {
    Commands command;
    Args words;  // the same value given on a command line
  };
  const Row rows[] = {
      {NewAlarm{.self_id = "q", .time_spec = "t", .message_file = "", .message = {}}, {"vorn", "new-alarm", "--message-file=", "q", "t"}},
      {Send{.target = "t", .from = {}, .reply_to = "a\xFF", .deferred = false}, {"vorn", "send", "--reply-to=a\xFF", "t"}},
      {Live{live::ContextSave{.self_id = "s", .summary = {"ok", "\xC0\xAF"}}},
       {"vorn", "live", "context-save", "s", "ok", "\xC0\xAF"}},
  };
  for (const Row& row : rows) {
    const ParseError written = error_of(row.command);
    const auto parsed = parse_command_line(row.words);
    ASSERT_FALSE(parsed.has_value());
    EXPECT_EQ(written.kind(), parsed.error().kind()) << written.message();
    EXPECT_EQ(written.message(), parsed.error().message());
    EXPECT_EQ(written.usage(), parsed.error().usage());
  }
}

#ifdef _WIN32
// A Windows path that is not valid UTF-16 has no UTF-8 word, so no command
// line carries it; it is refused as the parse refuses such a word. (On POSIX
// the generated paths above hold bytes that are not UTF-8 and go as they are.)
TEST(ToArgs, RefusesAPathThatIsNotText) {
  const ParseError error = error_of(NewAlarm{.self_id = "q", .time_spec = "t", .message_file = test::not_utf8_path, .message = {}});
  EXPECT_EQ(error.kind(), ErrorKind::BadValue);
  EXPECT_EQ(error.message(), "invalid value '" + std::string(test::not_utf8_path_escaped) +
                                 "' for '--message-file <MESSAGE_FILE>': the value is not valid UTF-8");
}
#endif

TEST(ToArgs, RefusesNulBytes) {
  const ParseError text = error_of(Send{.target = std::string("a\0b", 3), .from = {}, .reply_to = {}, .deferred = false});
  EXPECT_EQ(text.kind(), ErrorKind::BadValue);
  EXPECT_EQ(text.message(), R"(invalid value 'a\u{0}b' for '<TARGET>': a process argument cannot hold a NUL byte)");
  EXPECT_EQ(text.usage(), "Usage: vorn send [OPTIONS] <TARGET> [FROM]");

  const ParseError path = error_of(NewAlarm{.self_id = "q", .time_spec = "t", .message_file = std::string("/a\0", 3), .message = {}});
  EXPECT_EQ(path.kind(), ErrorKind::BadValue);
  EXPECT_EQ(path.message(),
            R"(invalid value '/a\u{0}' for '--message-file <MESSAGE_FILE>': a process argument cannot hold a NUL byte)");
}

}  // namespace
}  // namespace vorn::cli
