#include "case_check.hpp"

#include <string>

namespace case_runner {

bool report_at(const std::source_location& where, const testing::TestPartResultArray& failures) {
  // GoogleTest shows a failure's file followed by ":" when its line is
  // unknown (negative), so the whole position stands where the file would.
  const std::string position =
      std::string(where.file_name()) + ':' + std::to_string(where.line()) + ':' + std::to_string(where.column());
  for (int i = 0; i < failures.size(); ++i) {
    const testing::TestPartResult& failure = failures.GetTestPartResult(i);
    GTEST_MESSAGE_AT_(position.c_str(), -1, failure.message(), failure.type());
  }
  return failures.size() == 0;
}

}  // namespace case_runner
