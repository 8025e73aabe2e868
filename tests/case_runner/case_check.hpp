// The checks of a case: GoogleTest assertions whose failure is reported at
// the file, line and column of the check, which GoogleTest's own assertions
// (file and line only) cannot give.
#pragma once

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <source_location>

namespace case_runner {

// Reports each of `failures` with its message and type unchanged, at
// "<file>:<line>:<column>" of `where`. Returns whether there were none.
bool report_at(const std::source_location& where, const testing::TestPartResultArray& failures);

// Runs `assertion` (a callable holding GoogleTest assertions) and reports
// what it failed at `where`. Returns whether it held.
template <class Assertion>
bool holds_at(const std::source_location& where, Assertion&& assertion) {
  testing::TestPartResultArray failures;
  {
    const testing::ScopedFakeTestPartResultReporter capture(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    assertion();
  }
  return report_at(where, failures);
}

}  // namespace case_runner

// A check that ends the case when it fails, reported at where the check
// stands: g++ gives the column where the check begins, clang that of its
// closing parenthesis.
#define CASE_CHECK(...)                                                                             \
  do {                                                                                              \
    if (!::case_runner::holds_at(std::source_location::current(), [&] { __VA_ARGS__; })) return;   \
  } while (false)

// Equality of the parsed value (left) and the expected one (right).
#define CHECK_EQ(parsed, expected) CASE_CHECK(ASSERT_EQ(parsed, expected))
// A condition that must hold.
#define CHECK_TRUE(condition) CASE_CHECK(ASSERT_TRUE(condition))
// A predicate-formatter that must accept `value`; its failure message is the formatter's.
#define CHECK_PRED(formatter, value) CASE_CHECK(ASSERT_PRED_FORMAT1(formatter, value))
