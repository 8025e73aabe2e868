// The environment a child started by run_program gets.
#pragma once

#include <string>
#include <vector>

namespace vorn::test {

// `current` ("NAME=value" each) without the variables that change how text
// is presented (COLUMNS, TERM, NO_COLOR, CLICOLOR_FORCE), then `extra`.
std::vector<std::string> child_environment(const std::vector<std::string>& current,
                                           const std::vector<std::string>& extra);

}  // namespace vorn::test
