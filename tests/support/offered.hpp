// Naming what a completion offers in a table of cases.
#pragma once

#include <string>

#include "vorn/cmdline/complete.hpp"

namespace vorn::test {

// The candidates' texts, space-separated, then "files@N" when file names
// are wanted from byte N of the word on.
inline std::string offered(const cmdline::Completion& completion) {
  std::string out;
  for (const cmdline::Candidate& candidate : completion.candidates) out += (out.empty() ? "" : " ") + candidate.text;
  if (completion.directive == cmdline::Directive::Files) {
    out += (out.empty() ? "files@" : " files@") + std::to_string(completion.value_start);
  }
  return out;
}

}  // namespace vorn::test
