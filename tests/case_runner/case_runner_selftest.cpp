// Runs a small table through the runner to show how it treats ignored and
// should-fail cases, and where it reports a failed check. `passes_unexpectedly`
// and `fails_a_check` are run on their own, by tests that expect the run to fail.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include "case_check.hpp"
#include "case_runner.hpp"

namespace {

using case_runner::CaseDescriptor;
using case_runner::CaseKind;

void passes() {}

void fails() { FAIL() << "this body must not have run or must have been expected to fail"; }

void throws() { throw 1; }

void fails_a_check() { CHECK_EQ(1 + 1, 3); }
constexpr std::uint_least32_t failing_check_line = __LINE__ - 1;
#if defined(__clang__)
constexpr std::uint_least32_t failing_check_column = 41;  // the check's closing parenthesis
#else
constexpr std::uint_least32_t failing_check_column = 24;  // where the check begins
#endif

// The failed check is reported once, at its file, line and column, as fatal,
// with GoogleTest's own message.
void reports_a_failed_check_at_its_column() {
  testing::TestPartResultArray failures;
  {
    const testing::ScopedFakeTestPartResultReporter capture(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    fails_a_check();
  }
  ASSERT_EQ(failures.size(), 1);
  const testing::TestPartResult& failure = failures.GetTestPartResult(0);
  EXPECT_EQ(std::string(failure.file_name()), std::string(__FILE__) + ':' + std::to_string(failing_check_line) +
                                                  ':' + std::to_string(failing_check_column));
  EXPECT_EQ(failure.line_number(), -1);
  EXPECT_TRUE(failure.fatally_failed());
  EXPECT_STREQ(failure.message(), "Expected equality of these values:\n  1 + 1\n    Which is: 2\n  3");
}

constexpr CaseDescriptor kCases[] = {
    {"fails_a_check", "case_runner_selftest.cpp", 25, 6, 25, 19,
      false, std::nullopt, false, CaseKind::Unit, fails_a_check},
    {"fails_as_expected", "case_runner_selftest.cpp", 21, 6, 21, 11,
      false, std::nullopt, true, CaseKind::Unit, fails},
    {"ignored_is_skipped", "case_runner_selftest.cpp", 21, 6, 21, 11,
      true, "kept out of plain runs", false, CaseKind::Unit, fails},
    {"passes", "case_runner_selftest.cpp", 19, 6, 19, 12,
      false, std::nullopt, false, CaseKind::Unit, passes},
    {"passes_unexpectedly", "case_runner_selftest.cpp", 19, 6, 19, 12,
      false, std::nullopt, true, CaseKind::Unit, passes},
    {"reports_a_failed_check_at_its_column", "case_runner_selftest.cpp", 35, 6, 35, 42,
      false, std::nullopt, false, CaseKind::Unit, reports_a_failed_check_at_its_column},
    {"throw_counts_as_failure", "case_runner_selftest.cpp", 23, 6, 23, 12,
      false, std::nullopt, true, CaseKind::Unit, throws},
};

static_assert(case_runner::is_sorted_by_name(kCases));
static_assert(case_runner::has_unique_names(kCases));

constexpr CaseDescriptor kUnsorted[] = {kCases[3], kCases[1]};
static_assert(!case_runner::is_sorted_by_name(kUnsorted));
constexpr CaseDescriptor kRepeated[] = {kCases[3], kCases[2], kCases[3]};
static_assert(!case_runner::has_unique_names(kRepeated));

}  // namespace

int main(int argc, char** argv) { return case_runner::run_cases(kCases, std::size(kCases), argc, argv); }
