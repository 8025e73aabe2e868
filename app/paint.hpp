// Styled text turned into the bytes a terminal shows.
#pragma once

#include <string>

#include "vorn/cmdline/style.hpp"
#include "terminal.hpp"

namespace vorn::app {

// `text` with its styles shown by ANSI escape sequences (SGR) when `colour`
// is on, each styled span closed by a reset; the plain text when it is off.
// Headings are bold and underlined, names to type bold, "error:" bold red,
// "tip:" and suggestions green, the offending word yellow.
std::string paint(const cmdline::StyledText& text, Colour colour);

}  // namespace vorn::app
