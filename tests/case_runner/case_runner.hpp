// A static table of named test cases, handed to GoogleTest as one suite.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace case_runner {

// What a case exercises; GoogleTest runs both kinds alike.
enum class CaseKind : std::uint8_t { Unit, Integration };

// One case: its name, where that name stands in its source file (1-based
// lines and columns, the end column one past the name's last character), how
// a run treats it, and the function that runs it. A case passes by returning
// and fails through GoogleTest's assertions.
struct CaseDescriptor {
  const char* name;
  const char* source_file;
  std::uint32_t start_line;
  std::uint32_t start_column;
  std::uint32_t end_line;
  std::uint32_t end_column;
  bool ignored;
  std::optional<std::string_view> ignore_reason;
  bool should_fail;
  CaseKind kind;
  void (*body)();
};

// True when every name is greater than the one before it, comparing bytes.
constexpr bool is_sorted_by_name(std::span<const CaseDescriptor> cases) {
  for (std::size_t i = 1; i < cases.size(); ++i) {
    if (std::string_view(cases[i - 1].name) > std::string_view(cases[i].name)) return false;
  }
  return true;
}

// True when no two cases share a name.
constexpr bool has_unique_names(std::span<const CaseDescriptor> cases) {
  for (std::size_t i = 0; i < cases.size(); ++i) {
    for (std::size_t j = i + 1; j < cases.size(); ++j) {
      if (std::string_view(cases[i].name) == std::string_view(cases[j].name)) return false;
    }
  }
  return true;
}

// Initialises GoogleTest from argc/argv, registers the `count` cases in table
// order, each in the suite named by its source file's stem ("cli_parse" for
// "tests/cli_parse.cpp"), and returns RUN_ALL_TESTS(). An ignored case
// is reported as skipped with its reason; a should-fail case passes only if
// its body fails. A table that is unsorted, repeats a name or lacks a body is
// refused with a message on stderr and exit status 2, before any case runs.
int run_cases(const CaseDescriptor* cases, std::size_t count, int argc, char** argv);

}  // namespace case_runner
