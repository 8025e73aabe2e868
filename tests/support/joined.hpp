// Naming a list of words in a test's output.
#pragma once

#include <string>
#include <vector>

namespace vorn::test {

// The words bracketed one by one ("[send][a]"), so that empty words and
// spaces show.
inline std::string joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& word : words) out += "[" + word + "]";
  return out;
}

}  // namespace vorn::test
