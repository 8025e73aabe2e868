// The one-line summary of a command's or an argument's text, for the places
// that give each item a single line: completion menus, the NAME line of a man
// page, the index tables of a reference. Help shows the whole text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "vorn/cmdline/export.hpp"

namespace cmdline {

// The most columns a summary takes.
inline constexpr std::size_t summary_columns = 80;

// The first sentence of `text` (up to a '.', '!' or '?' that is followed by
// white space or the end, outside parentheses; a closing '.' is dropped),
// without a parenthetical aside at its end, its white space runs made single
// spaces. When that is still wider than `summary_columns`, it is cut at the
// last space that leaves room for a closing "…", a space outside parentheses
// where there is one. "Schedule a reminder (formerly X. See Y)" gives
// "Schedule a reminder"; an empty text gives an empty summary.
VORN_CMDLINE_API std::string summary(std::string_view text);

}  // namespace cmdline
