/*
 * Turns a table of case descriptors into GoogleTest tests and runs them. The table is checked
 * first; then a factory is registered for each row, and RUN_ALL_TESTS calls it to make a CaseTest,
 * which skips, runs or expects a failure as its descriptor says. Factories and tests refer to the
 * caller's rows rather than copying them, so the table must outlive the run.
 */
#include "case_runner.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace case_runner {
namespace {

// Runs one descriptor's body the way its settings ask.
class CaseTest : public testing::Test {
 public:
  explicit CaseTest(const CaseDescriptor& descriptor) : descriptor_(descriptor) {}

  void TestBody() override {
    // GTEST_SKIP returns from TestBody, so `ignored` wins over `should_fail` and the body does not
    // run.
    if (descriptor_.ignored) {
      GTEST_SKIP() << descriptor_.ignore_reason.value_or("");
    }
    if (descriptor_.should_fail) {
      run_expecting_failure();
    } else {
      descriptor_.body();
    }
  }

 private:
  // The body's failures are captured rather than reported; only a body that
  // neither fails nor throws is a failure of the case.
  void run_expecting_failure() {
    testing::TestPartResultArray failures;
    bool threw = false;
    {
      // The inner scope ends the capture before the verdict below; otherwise ADD_FAILURE_AT would
      // land in `failures` and go unreported.
      const testing::ScopedFakeTestPartResultReporter capture(
          testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
      try {
        descriptor_.body();
      } catch (...) {
        threw = true;
      }
    }
    if (!threw && failures.size() == 0) {
      ADD_FAILURE_AT(descriptor_.source_file, static_cast<int>(descriptor_.start_line))
          << descriptor_.name << " was expected to fail, but it passed";
    }
  }

  const CaseDescriptor& descriptor_;
};

// Why the table cannot be run, or empty when it can.
std::string table_error(std::span<const CaseDescriptor> cases) {
  // Null names must be ruled out first, since the two checks below build string views from them.
  for (const CaseDescriptor& descriptor : cases) {
    if (descriptor.name == nullptr || descriptor.source_file == nullptr || descriptor.body == nullptr) {
      return "a case lacks its name, source file or body";
    }
  }
  if (!is_sorted_by_name(cases)) return "the cases are not sorted by name";
  // Equal neighbours pass the sort check, so repeats need this one.
  if (!has_unique_names(cases)) return "two cases share a name";
  return {};
}

}  // namespace

int run_cases(const CaseDescriptor* cases, std::size_t count, int argc, char** argv) {
  if (cases == nullptr && count != 0) {
    std::fprintf(stderr, "case table refused: no table for %zu cases\n", count);
    return 2;
  }
  const std::span<const CaseDescriptor> table(cases, count);
  if (const std::string error = table_error(table); !error.empty()) {
    std::fprintf(stderr, "case table refused: %s\n", error.c_str());
    return 2;
  }
  testing::InitGoogleTest(&argc, argv);
  for (const CaseDescriptor& descriptor : table) {
    const std::string suite = std::filesystem::path(descriptor.source_file).stem().string();
    testing::RegisterTest(suite.c_str(), descriptor.name, nullptr, nullptr, descriptor.source_file,
                          static_cast<int>(descriptor.start_line),
                          [&descriptor]() -> testing::Test* { return new CaseTest(descriptor); });
  }
  return RUN_ALL_TESTS();
}

}  // namespace case_runner
