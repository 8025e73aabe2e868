// What the `vorn` front end does around the grammar: the environment
// variables it reads, as the root man page and the reference document them
// (its exit statuses are in app/exit_status.hpp).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorn::gen {

struct Note {
  std::string_view term;
  std::string text;
};

// The variables, in the order the documents list them.
std::vector<Note> environment_variables();

}  // namespace vorn::gen
