// The parse entry: what it returns for a few whole command lines, and that
// concurrent calls share nothing.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "parse_outcome.hpp"
#include "vorn/cli.hpp"
#include "vorn/grammar.hpp"

namespace vorn::cli {
namespace {

// Compares whole parses with expected results, as one text through outcome_of and debug_string, or
// piece by piece on the returned error. Help and version requests arrive through that same error
// channel, so those tests first require that no value came back. The concurrent test records
// serial outcomes first, then has four threads repeat the same vectors and compares after joining
// them.
TEST(ParseEntry, ConvertsAWholeCommandLine) {
  EXPECT_EQ(outcome_of({"vorn", "live", "context-save", "a1", "x", "--y"}),
            debug_string(Live{live::ContextSave{.self_id = "a1", .summary = {"x", "--y"}}}));
  EXPECT_EQ(outcome_of({"vorn", "deliver", "t", "f"}), debug_string(Send{.target = "t", .from = "f", .reply_to = {}}));
}

TEST(ParseEntry, ParserErrorsComeBackUnchanged) {
  // The usage line names the program by the last component of argument zero: `/opt/tools/vorn-dev`
  // gives `vorn-dev`.
  const auto unknown = parse_command_line({"/opt/tools/vorn-dev", "foobar"});
  ASSERT_FALSE(unknown.has_value());
  EXPECT_EQ(unknown.error().kind(), ErrorKind::UnknownSubcommand);
  EXPECT_EQ(unknown.error().message(), "unrecognized subcommand 'foobar'");
  EXPECT_EQ(unknown.error().usage(), "Usage: vorn-dev <COMMAND>");

  const auto version = parse_command_line({"vorn", "--version"});
  ASSERT_FALSE(version.has_value());
  EXPECT_EQ(version.error().kind(), ErrorKind::VersionRequested);
  EXPECT_EQ(version.error().message(), "vorn 1.9.11\n");
}

TEST(ParseEntry, EmptyCommandLineAndEmptyVectorShowTheRootHelp) {
  const std::string about(build_command().root().about());
  // The second vector lacks even the program name, so the parse must not rely on argument zero
  // being there.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"vorn"}, std::vector<std::string>{}}) {
    const auto cli = parse_command_line(args);
    ASSERT_FALSE(cli.has_value());
    EXPECT_EQ(cli.error().kind(), ErrorKind::HelpOnEmpty);
    EXPECT_TRUE(cli.error().message().starts_with(about + "\n"))
        << cli.error().message();
  }
}

// Any state shared between calls shows up as a wrong result here (the
// reliability suite runs the same idea at scale under ThreadSanitizer).
TEST(ParseEntry, ConcurrentCallsAgree) {
  const std::vector<std::vector<std::string>> vectors{
      {"vorn", "poll", "--live", "myid"},
      {"vorn", "live", "fork", "a", "b", "--period", "9"},
      {"vorn", "setup"},
      {"vorn", "help", "live"},
  };
  std::vector<std::string> expected;
  for (const auto& args : vectors) expected.push_back(outcome_of(args));

  // Sized before any thread starts, because each thread holds a reference to its own element and
  // growing the outer vector would invalidate it.
  std::vector<std::vector<std::string>> seen(4);
  {
    std::vector<std::thread> threads;
    for (auto& results : seen) {
      threads.emplace_back([&] {
        for (int round = 0; round < 50; ++round) {
          for (const auto& args : vectors) results.push_back(outcome_of(args));
        }
      });
    }
    // Joining ends all writes to `seen` before it is read; destroying a joinable thread would
    // terminate the process.
    for (std::thread& thread : threads) thread.join();
  }
  for (const auto& results : seen) {
    ASSERT_EQ(results.size(), 50 * vectors.size());
    // Outcomes repeat every four entries: index 6 belongs to the second round and is checked
    // against `expected[2]`, the `setup` vector.
    for (std::size_t i = 0; i < results.size(); ++i) EXPECT_EQ(results[i], expected[i % vectors.size()]);
  }
}

}  // namespace
}  // namespace vorn::cli
