#include "case_check.hpp"

#include <string>

namespace case_runner {

bool holds_at(const std::source_location& where, const testing::AssertionResult& result) {
  if (result) return true;
  // GoogleTest shows a failure's file followed by ":" when its line is
  // unknown (negative), so the whole position stands where the file would.
  const std::string position =
      std::string(where.file_name()) + ':' + std::to_string(where.line()) + ':' + std::to_string(where.column());
  GTEST_MESSAGE_AT_(position.c_str(), -1, result.failure_message(), testing::TestPartResult::kFatalFailure);
  return false;
}

testing::AssertionResult is_true(const char* condition_text, bool condition) {
  if (condition) return testing::AssertionSuccess();
  return testing::AssertionFailure() << testing::internal::GetBoolAssertionFailureMessage(
             testing::AssertionFailure(), condition_text, "false", "true");
}

}  // namespace case_runner
