// The shared table of conformance vectors: each vector parses to the outcome
// the table gives.
#include <gtest/gtest.h>

#include <string>

#include "conformance_vectors.hpp"
#include "parse_outcome.hpp"
#include "row_name.hpp"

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
                         vorn::test::row_name);

}  // namespace
