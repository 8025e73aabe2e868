// Jaro similarity and the names suggested for mistyped words.
#include <gtest/gtest.h>

#include <array>

#include "suggest.hpp"
#include "test_tree.hpp"

namespace cmdline::test {
namespace {

TEST(Suggest, JaroSimilarity) {
  struct Case {
    std::string_view a, b;
    double expected;
  };
  const Case cases[] = {
      {"MARTHA", "MARHTA", 0.944444},
      {"DIXON", "DICKSONX", 0.766667},
      {"JELLYFISH", "SMELLYFISH", 0.896296},
      {"CRATE", "TRACE", 0.733333},
      {"abc", "bca", 0.0},  // matches must lie within the window
      {"ab", "ba", 0.0},    // the window of two-letter words is zero
      {"abc", "abc", 1.0},
      {"a", "a", 1.0},
      {"", "", 1.0},
      {"a", "", 0.0},
      {"abc", "xyz", 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + std::string(c.b));
    EXPECT_NEAR(jaro_similarity(c.a, c.b), c.expected, 1e-6);
    EXPECT_NEAR(jaro_similarity(c.b, c.a), c.expected, 1e-6);
  }
}

TEST(Suggest, ClosestNameAboveThreshold) {
  const std::array<std::string_view, 3> names{"status", "stop", "start"};
  EXPECT_EQ(closest_name("strat", names), "start");
  EXPECT_EQ(closest_name("stat", names), "start");  // the most similar, not the first similar enough
  // Equal similarity goes to the earlier candidate.
  const std::array<std::string_view, 2> tied{"abcx", "abcy"};
  EXPECT_EQ(closest_name("abcz", tied), "abcx");
  EXPECT_EQ(closest_name("xyz", names), std::nullopt);
  EXPECT_EQ(closest_name("start", std::span<const std::string_view>{}), std::nullopt);
  // "ab" against "ac" is 2/3, just under the threshold, and one slip that
  // leaves a single character in common is no likelier.
  const std::array<std::string_view, 1> ac{"ac"};
  EXPECT_EQ(closest_name("ab", ac), std::nullopt);
}

// The slips a person makes most: case, and one character added, left out,
// changed or swapped with its neighbour, which Jaro rates low in short names.
TEST(Suggest, ClosestNameAcrossSlips) {
  const std::array<std::string_view, 5> names{"fix", "help", "version", "Build", "fixture"};
  const std::pair<std::string_view, std::optional<std::string_view>> cases[] = {
      {"fx", "fix"},          // left out
      {"fxi", "fix"},         // swapped
      {"fox", "fix"},         // changed
      {"fixx", "fix"},        // added, although "fixture" begins the same
      {"FIX", "fix"},         // case
      {"HELP", "help"},
      {"Hepl", "help"},       // case and a swap
      {"build", "Build"},     // case either way
      {"VERSOIN", "version"},
      {"xyz", std::nullopt},
  };
  for (const auto& [word, expected] : cases) {
    EXPECT_EQ(closest_name(word, names), expected) << word;
  }
  // Only case apart beats one slip apart, whatever the order.
  const std::array<std::string_view, 2> slip_first{"hel", "HELP"};
  EXPECT_EQ(closest_name("help", slip_first), "HELP");
}

TEST(Suggest, ShortNameOnlyAcrossCase) {
  const std::array<char, 3> names{'m', 'V', '1'};
  EXPECT_EQ(closest_short_name('M', names), 'm');
  EXPECT_EQ(closest_short_name('v', names), 'V');
  EXPECT_EQ(closest_short_name('n', names), std::nullopt);
  EXPECT_EQ(closest_short_name('!', names), std::nullopt);
}

TEST(Suggest, OnlyVisibleNamesAreSuggested) {
  const Command root = test_tree();
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"hoook"}, ""},                                     // hook is hidden
      {{"HOOK"}, ""},
      {{"Deliver"}, ""},
      {{"deliverr"}, ""},                                  // deliver is an alias
      {{"live", "secrets"}, ""},                           // secret is hidden
      {{"hepl"}, "a similar subcommand exists: 'help'"},   // the built-in help is listed
      {{"lve"}, "a similar subcommand exists: 'live'"},
      {{"live", "stpo"}, "a similar subcommand exists: 'stop'"},
      {{"live", "SECRETS"}, ""},
      {{"Live"}, "a similar subcommand exists: 'live'"},
  };
  for (const auto& [words, tip] : cases) {
    SCOPED_TRACE(words.back());
    const auto result = parse_words(root, words);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind(), ErrorKind::UnknownSubcommand);
    EXPECT_EQ(result.error().tip(), tip);
  }
}

// A short switch mistyped in case; the version switch only where it is given;
// never a switch already given.
TEST(Suggest, ShortSwitchInTheOtherCase) {
  const Command root = test_tree();
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"-v"}, "-V"},
      {{"leaf", "x", "-M", "hi"}, "-m"},
      {{"leaf", "x", "-A"}, "-a"},
      // Not a switch already given, which would be a conflict.
      {{"leaf", "x", "-aA"}, ""},
      {{"leaf", "x", "--all", "--ALL"}, ""},
      {{"leaf", "x", "-H"}, "-h"},
      {{"send", "-v"}, ""},
  };
  for (const auto& [words, suggestion] : cases) {
    SCOPED_TRACE(words.back());
    const auto result = parse_words(root, words);
    ASSERT_FALSE(result);
    const auto* facts = std::get_if<facts::UnknownSwitch>(&result.error().facts());
    ASSERT_NE(facts, nullptr) << result.error().message();
    EXPECT_EQ(facts->suggestion, suggestion);
  }
}

}  // namespace
}  // namespace cmdline::test
