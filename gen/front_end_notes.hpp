// What the `vorn` front end does around the grammar: what it does with a
// command line and the environment variables it reads, as the root man page
// and the reference document them (its exit statuses are in
// app/exit_status.hpp).
#pragma once

#include <string_view>
#include <vector>

#include "passage.hpp"

namespace vorn::gen {

struct Note {
  std::string_view term;
  Passage text;
};

// What this program does with a command line that parses: it prints the
// command, and runs nothing; with an example and what it prints.
Passage what_the_program_does();

// The variables, in the order the documents list them.
std::vector<Note> environment_variables();

}  // namespace vorn::gen
