// The shared table of conformance vectors: each vector parses to the outcome
// the table gives, and the table holds exactly the vectors that the
// conformance suite's file parses, case by case and in its order.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "conformance_vectors.hpp"
#include "parse_outcome.hpp"

namespace {

using vorn::test::conformance_vectors;
using vorn::test::ConformanceVector;
using vorn::test::Expected;

class ConformanceTable : public testing::TestWithParam<ConformanceVector> {};

TEST_P(ConformanceTable, ParsesToItsOutcome) {
  const ConformanceVector& row = GetParam();
  const auto result = vorn::cli::parse_command_line(row.args);
  EXPECT_EQ(result.has_value() && result->command.has_value(), row.expected == Expected::Command);
  EXPECT_EQ(outcome_of(row.args), row.outcome);
}

INSTANTIATE_TEST_SUITE_P(Conformance, ConformanceTable, testing::ValuesIn(conformance_vectors()),
                         [](const testing::TestParamInfo<ConformanceVector>& row) {
                           return std::string(row.param.name);
                         });

using NamedVector = std::pair<std::string, std::vector<std::string>>;

// Each case of the suite's file that parses a literal vector: the name from
// its `void <name>() {` line and the words of its parse_command_line({...}).
std::vector<NamedVector> vectors_in_suite_file() {
  const std::regex definition(R"(^void ([A-Za-z_0-9]+)\(\) \{$)");
  const std::regex call(R"(parse_command_line\(\{(.*)\}\))");
  const std::regex literal(R"re("([^"\\]*)")re");
  std::ifstream file(CLI_PARSE_SOURCE);
  std::vector<NamedVector> found;
  std::string current_case;
  for (std::string line; std::getline(file, line);) {
    std::smatch match;
    if (std::regex_match(line, match, definition)) {
      current_case = match[1];
    } else if (std::regex_search(line, match, call) && !current_case.empty()) {
      const std::string words = match[1];
      std::vector<std::string> args;
      for (std::sregex_iterator it(words.begin(), words.end(), literal), end; it != end; ++it) {
        args.push_back((*it)[1]);
      }
      found.emplace_back(current_case, std::move(args));
    }
  }
  return found;
}

// "name: word word ...", for a failure message.
std::string shown(const NamedVector& vector) {
  std::string out = vector.first + ":";
  for (const std::string& word : vector.second) out += " " + word;
  return out;
}

TEST(ConformanceTable, HoldsExactlyTheSuiteFilesVectors) {
  const std::vector<NamedVector> in_file = vectors_in_suite_file();
  ASSERT_FALSE(in_file.empty()) << "no vectors read from " << CLI_PARSE_SOURCE;
  std::vector<NamedVector> in_table;
  for (const ConformanceVector& row : conformance_vectors()) in_table.emplace_back(row.name, row.args);
  for (const NamedVector& vector : in_file) {
    EXPECT_NE(std::ranges::find(in_table, vector), in_table.end()) << "missing from the table: " << shown(vector);
  }
  for (const NamedVector& vector : in_table) {
    EXPECT_NE(std::ranges::find(in_file, vector), in_file.end()) << "not in the suite's file: " << shown(vector);
  }
  if (!HasFailure()) {
    EXPECT_TRUE(in_table == in_file) << "the table does not follow the order of the suite's file";
  }
}

}  // namespace
