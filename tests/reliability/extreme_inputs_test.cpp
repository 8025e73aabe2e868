// Argument vectors far beyond what a person types: huge word counts, huge
// words and deep `help` chains. Each must come back as the right value or the
// right error, without a crash or a stack overflow. Only correctness is
// checked here; how time and memory grow is measured by the benchmarks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "row_name.hpp"
#include "vorn/cli.hpp"

namespace {

using vorn::cli::ErrorKind;
using Words = std::vector<std::string>;

// Feeds generated argument vectors to parse_command_line and checks both directions. Accepted
// input is followed through the variants down to the stored fields, which must equal the words
// supplied. Refused input runs as a parameterized suite whose rows pair a word generator with the
// error kinds they allow. Long word lists come from with_prefix, which appends computed words to a
// fixed beginning, while this constant sets the length of the single huge words.
constexpr std::size_t sixteen_mebibytes = std::size_t{16} << 20;

Words with_prefix(Words prefix, std::size_t count, const std::function<std::string(std::size_t)>& word) {
  prefix.reserve(prefix.size() + count);
  for (std::size_t i = 0; i < count; ++i) prefix.push_back(word(i));
  return prefix;
}

TEST(ExtremeInputs, TrailingListTakesAHundredThousandWordsInOrder) {
  // Words that look like switches, `--help` among them, are list elements too
  // once the list has begun.
  const auto summary_word = [](std::size_t i) {
    // Index 999, 1999 and so on give `--help`; otherwise 5 gives `--w5` and 6 gives `w6`. Index 0
    // gives the plain `w0`, so the list has begun before the first dash word.
    if (i % 1000 == 999) return std::string("--help");
    return (i % 10 == 5 ? "--w" : "w") + std::to_string(i);
  };
  const Words words = with_prefix({"vorn", "live", "context-save", "selfid"}, 100'000, summary_word);
  // Skips the four prefix words, leaving exactly what the list must hold.
  const Words expected_summary(words.begin() + 4, words.end());

  const auto result = vorn::cli::parse_command_line(words);
  ASSERT_TRUE(result.has_value()) << vorn::cli::to_string(result.error().kind()) << ": " << result.error().message();
  // A successful parse can still carry no command, so this is checked before the dereference
  // below.
  ASSERT_TRUE(result->command.has_value());
  const auto* live = std::get_if<vorn::cli::Live>(&*result->command);
  ASSERT_NE(live, nullptr);
  const auto* save = std::get_if<vorn::cli::live::ContextSave>(&live->command);
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->self_id, "selfid");
  ASSERT_EQ(save->summary.size(), expected_summary.size());
  EXPECT_TRUE(save->summary == expected_summary);
}

TEST(ExtremeInputs, SixteenMebibyteWordIsKeptWholeAsAValue) {
  const std::string huge(sixteen_mebibytes, 'x');
  const auto result = vorn::cli::parse_command_line({"vorn", "send", huge, "--reply-to", huge});
  // Prints only the kind, since a message that quotes the word could run to megabytes.
  ASSERT_TRUE(result.has_value()) << vorn::cli::to_string(result.error().kind());
  const auto* send = std::get_if<vorn::cli::Send>(&*result->command);
  ASSERT_NE(send, nullptr);
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both 16 MiB strings on a mismatch.
  EXPECT_TRUE(send->target == huge);
  EXPECT_TRUE(send->reply_to == huge);
  EXPECT_FALSE(send->from.has_value());
}

struct RejectedCase {
  const char* name;
  // A function rather than a finished vector, so the large input is built when its test runs and
  // not when the suite is registered.
  std::function<Words()> words;
  std::vector<ErrorKind> allowed;  // any of these kinds passes
};

void PrintTo(const RejectedCase& row, std::ostream* out) { *out << row.name; }

class HugeRejected : public testing::TestWithParam<RejectedCase> {};

TEST_P(HugeRejected, FailsWithItsKind) {
  const auto result = vorn::cli::parse_command_line(GetParam().words());
  ASSERT_FALSE(result.has_value()) << "parsed into a command";
  const auto kind = result.error().kind();
  EXPECT_NE(std::ranges::find(GetParam().allowed, kind), GetParam().allowed.end()) << vorn::cli::to_string(kind);
  // Rendering is exercised too, as the error may have to present a huge word; only a non-empty
  // result is required.
  EXPECT_FALSE(result.error().render().empty());
}

// Built on the first call and then shared by the rows that need a huge name, each of which copies
// it into its own words.
const std::string& huge_word() {
  static const std::string word(sixteen_mebibytes, 'q');
  return word;
}

// The number row passes 16,777,216 nines, where the largest 64-bit value has 20 digits. The nested
// `help` row accepts two kinds, so it fixes only that the chain ends in one of those errors. In
// the nested `live` row the first word names a subcommand and the repeated one must be refused as
// unknown.
INSTANTIATE_TEST_SUITE_P(
    ExtremeInputs, HugeRejected,
    testing::Values(
        RejectedCase{"huge_unknown_subcommand", [] { return Words{"vorn", huge_word()}; }, {ErrorKind::UnknownSubcommand}},
        RejectedCase{"huge_unknown_live_subcommand", [] { return Words{"vorn", "live", huge_word()}; },
                     {ErrorKind::UnknownSubcommand}},
        RejectedCase{"huge_unknown_switch", [] { return Words{"vorn", "send", "t", "--" + huge_word()}; },
                     {ErrorKind::UnknownSwitch}},
        RejectedCase{"huge_number", [] { return Words{"vorn", "poll", "myid", "--timeout", std::string(sixteen_mebibytes, '9')}; },
                     {ErrorKind::BadNumber}},
        RejectedCase{"ten_thousand_unknown_switches",
                     [] { return with_prefix({"vorn", "poll", "myid"}, 10'000, [](std::size_t i) { return "--x" + std::to_string(i); }); },
                     {ErrorKind::UnknownSwitch}},
        RejectedCase{"ten_thousand_nested_help", [] { return with_prefix({"vorn"}, 10'000, [](std::size_t) { return "help"; }); },
                     {ErrorKind::HelpRequested, ErrorKind::UnknownSubcommand}},
        RejectedCase{"ten_thousand_nested_live", [] { return with_prefix({"vorn"}, 10'000, [](std::size_t) { return "live"; }); },
                     {ErrorKind::UnknownSubcommand}},
        RejectedCase{"hundred_thousand_words_after_whoami",
                     [] { return with_prefix({"vorn", "whoami"}, 100'000, [](std::size_t i) { return "w" + std::to_string(i); }); },
                     {ErrorKind::UnexpectedArgument}}),
    vorn::test::row_name);

}  // namespace
