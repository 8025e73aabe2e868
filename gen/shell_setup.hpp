// What the documents say about setting completion up in each shell, read
// from the table of shells (app/shells.hpp): the meaning of VORN_COMPLETE in
// the man page and the reference, and the README's set-up table.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "passage.hpp"

namespace vorn::gen {

// The meaning of VORN_COMPLETE: the shells it may name, and the line that
// sets completion up in each, shown whole.
Passage complete_variable_meaning();

// The README's table of the line that sets completion up in each shell and
// the start-up file it goes in.
std::string setup_table();

// `readme` with its set-up table (from the line "| shell | line | in |" to
// its last row) replaced by setup_table(); none when it holds no such table.
std::optional<std::string> with_setup_table(std::string_view readme);

}  // namespace vorn::gen
