// The examples that the documents give: each command line parses to what its
// text says it does.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "examples.hpp"
#include "parse_outcome.hpp"
#include "vorn/cli.hpp"

namespace {

std::vector<std::string> words_of(std::string_view command_line) {
  std::vector<std::string> words;
  for (std::size_t start = 0; start <= command_line.size();) {
    const std::size_t end = std::min(command_line.find(' ', start), command_line.size());
    words.emplace_back(command_line.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// What each example must parse to, in the test's own words: the meaning on
// the page is prose, so the command it means is written here.
const std::map<std::string, std::string, std::less<>>& expected_outcomes() {
  using namespace vorn::cli;
  static const std::map<std::string, std::string, std::less<>> outcomes{
      {"vorn setup alice", debug_string(Setup{.id = "alice", .mode = "listen"})},
      {"vorn poll alice --timeout 2000 --once",
       debug_string(Poll{.id = "alice", .mode = "listen", .timeout = 2000, .session_id = {}, .pulse_interval = {},
                         .once = true})},
      {"vorn send bob alice --deferred",
       debug_string(Send{.target = "bob", .from = "alice", .reply_to = {}, .deferred = true})},
      {"vorn new-alarm alice 10m Stand up and stretch",
       debug_string(NewAlarm{.self_id = "alice", .time_spec = "10m", .message_file = {},
                             .message = {"Stand", "up", "and", "stretch"}})},
      {"vorn live start alice --period 300", debug_string(Live{live::Start{.id = "alice", .period = 300}})},
      {"vorn help live", outcome_of({"vorn", "live", "--help"})},
  };
  return outcomes;
}

TEST(Examples, EachParsesToWhatItsTextSays) {
  for (const vorn::gen::Example& example : vorn::gen::examples) {
    SCOPED_TRACE(std::string(example.command_line));
    const auto expected = expected_outcomes().find(example.command_line);
    ASSERT_NE(expected, expected_outcomes().end()) << "an example without an expected outcome in this test";
    EXPECT_EQ(outcome_of(words_of(example.command_line)), expected->second);
  }
  EXPECT_EQ(std::size(vorn::gen::examples), expected_outcomes().size()) << "an outcome for an example no more given";
  EXPECT_TRUE(outcome_of({"vorn", "live", "--help"}).starts_with("HelpRequested: ")) << "the help example";
}

}  // namespace
