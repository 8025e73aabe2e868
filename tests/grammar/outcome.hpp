// Parsing a `vorn` command line in tests, with the result as one string.
#pragma once

#include <string>
#include <vector>

#include "parse_outcome.hpp"

namespace grammar_test {

// "vorn" followed by `words`.
inline std::vector<std::string> command_line(const std::vector<std::string>& words) {
  std::vector<std::string> args{"vorn"};
  args.insert(args.end(), words.begin(), words.end());
  return args;
}

// The outcome of "vorn" followed by `words`.
inline std::string outcome(const std::vector<std::string>& words) { return outcome_of(command_line(words)); }

}  // namespace grammar_test
