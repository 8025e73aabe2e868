// Runs a small table through the runner to show how it treats ignored and
// should-fail cases. `passes_unexpectedly` is run on its own, by a test that
// expects the run to fail.
#include <gtest/gtest.h>

#include <iterator>
#include <optional>

#include "case_runner.hpp"

namespace {

using case_runner::CaseDescriptor;
using case_runner::CaseKind;

void passes() {}

void fails() { FAIL() << "this body must not have run or must have been expected to fail"; }

void throws() { throw 1; }

constexpr CaseDescriptor kCases[] = {
    {"fails_as_expected", "case_runner_selftest.cpp", 18, 6, 18, 11,
      false, std::nullopt, true, CaseKind::Unit, fails},
    {"ignored_is_skipped", "case_runner_selftest.cpp", 18, 6, 18, 11,
      true, "kept out of plain runs", false, CaseKind::Unit, fails},
    {"passes", "case_runner_selftest.cpp", 16, 6, 16, 12,
      false, std::nullopt, false, CaseKind::Unit, passes},
    {"passes_unexpectedly", "case_runner_selftest.cpp", 16, 6, 16, 12,
      false, std::nullopt, true, CaseKind::Unit, passes},
    {"throw_counts_as_failure", "case_runner_selftest.cpp", 20, 6, 20, 12,
      false, std::nullopt, true, CaseKind::Unit, throws},
};

static_assert(case_runner::is_sorted_by_name(kCases));
static_assert(case_runner::has_unique_names(kCases));

constexpr CaseDescriptor kUnsorted[] = {kCases[2], kCases[0]};
static_assert(!case_runner::is_sorted_by_name(kUnsorted));
constexpr CaseDescriptor kRepeated[] = {kCases[2], kCases[1], kCases[2]};
static_assert(!case_runner::has_unique_names(kRepeated));

}  // namespace

int main(int argc, char** argv) { return case_runner::run_cases(kCases, std::size(kCases), argc, argv); }
