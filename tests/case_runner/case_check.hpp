// The checks of a case: GoogleTest's comparisons and messages, each failure
// reported at the file, line and column of the check, which GoogleTest's own
// assertions (file and line only) cannot give. A check is a call that yields
// GoogleTest's result, not an assertion wrapped in a lambda, so that a case
// compiles to little more than its calls.
#pragma once

#include <gtest/gtest.h>

#include <source_location>

namespace case_runner {

// Returns whether `result` holds; when it does not, reports its message as a
// fatal failure at "<file>:<line>:<column>" of `where`.
bool holds_at(const std::source_location& where, const testing::AssertionResult& result);

// Whether `parsed == expected`, with GoogleTest's message for
// ASSERT_EQ(parsed, expected) when not: both expressions, then both values.
template <class Parsed, class Expected>
testing::AssertionResult equal(const char* parsed_text, const char* expected_text, const Parsed& parsed,
                               const Expected& expected) {
  if (parsed == expected) return testing::AssertionSuccess();
  return testing::internal::EqFailure(parsed_text, expected_text,
                                      testing::internal::FormatForComparisonFailureMessage(parsed, expected),
                                      testing::internal::FormatForComparisonFailureMessage(expected, parsed), false);
}

// Whether `condition` holds, with GoogleTest's message for
// ASSERT_TRUE(condition) when not.
testing::AssertionResult is_true(const char* condition_text, bool condition);

}  // namespace case_runner

// A check that ends the case when `result` does not hold, reported at where
// the check stands: g++ gives the column where the check begins, clang that
// of its closing parenthesis.
#define CASE_CHECK(result)                                                                  \
  do {                                                                                      \
    if (!::case_runner::holds_at(std::source_location::current(), result)) return;          \
  } while (false)

// Equality of the parsed value (left) and the expected one (right).
#define CHECK_EQ(parsed, expected) CASE_CHECK(::case_runner::equal(#parsed, #expected, parsed, expected))
// A condition that must hold.
#define CHECK_TRUE(condition) CASE_CHECK(::case_runner::is_true(#condition, condition))
// A predicate-formatter that must accept `value`; its failure message is the formatter's.
#define CHECK_PRED(formatter, value) CASE_CHECK(formatter(#value, value))
