// Keeps cli_parse's case table in step with tests/cli_parse.cpp: every
// descriptor must point at its case's name where the case is defined, and
// every case defined there must have a descriptor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <regex>
#include <span>
#include <string>
#include <vector>

#include "case_runner.hpp"

extern const case_runner::CaseDescriptor kCases[];
extern const std::size_t kCaseCount;

namespace {

std::vector<std::string> source_lines() {
  std::ifstream file(CLI_PARSE_SOURCE);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

std::span<const case_runner::CaseDescriptor> table() { return {kCases, kCaseCount}; }

// The descriptor's line, or empty when it lies outside the file.
std::string line_at(const std::vector<std::string>& lines, const case_runner::CaseDescriptor& descriptor) {
  if (descriptor.start_line < 1 || descriptor.start_line > lines.size()) return {};
  return lines[descriptor.start_line - 1];
}

// The text between the descriptor's start and end, or empty when the span
// is not a piece of one line.
std::string name_at(const std::vector<std::string>& lines, const case_runner::CaseDescriptor& descriptor) {
  const std::string line = line_at(lines, descriptor);
  if (descriptor.end_line != descriptor.start_line || descriptor.start_column < 1 ||
      descriptor.end_column < descriptor.start_column || descriptor.end_column - 1 > line.size()) {
    return {};
  }
  return line.substr(descriptor.start_column - 1, descriptor.end_column - descriptor.start_column);
}

TEST(CaseTable, EveryPositionPointsAtTheNameInItsDefinition) {
  const std::vector<std::string> lines = source_lines();
  ASSERT_FALSE(lines.empty()) << "cannot read " << CLI_PARSE_SOURCE;
  for (const case_runner::CaseDescriptor& descriptor : table()) {
    const std::string name = descriptor.name;
    SCOPED_TRACE(name);
    EXPECT_STREQ(descriptor.source_file, "tests/cli_parse.cpp");
    EXPECT_EQ(name_at(lines, descriptor), name);
    EXPECT_EQ(line_at(lines, descriptor), "void " + name + "() {");
  }
}

TEST(CaseTable, ListsEveryCaseTheFileDefines) {
  const std::regex definition(R"(^void ([A-Za-z_0-9]+)\(\) \{$)");
  std::vector<std::string> defined;
  for (const std::string& line : source_lines()) {
    if (std::smatch match; std::regex_match(line, match, definition)) defined.push_back(match[1]);
  }
  std::ranges::sort(defined);
  std::vector<std::string> listed;
  for (const case_runner::CaseDescriptor& descriptor : table()) listed.emplace_back(descriptor.name);
  EXPECT_EQ(listed, defined);
}

}  // namespace
