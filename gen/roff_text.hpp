// Text escaped for roff (the man page language).
#pragma once

#include <string>
#include <string_view>

#include "vorn/cmdline/escape.hpp"

namespace vorn::gen {

// `text` as roff input that a man page shows character for character (see
// cmdline::EscapeTarget::Roff).
inline std::string escape_roff(std::string_view text) { return cmdline::escaped(text, cmdline::EscapeTarget::Roff); }

// `text`, running text such as a help text, as roff input that shows it with
// its backquoted names in the page's code style (see
// cmdline::EscapeTarget::RoffText).
inline std::string roff_text(std::string_view text) { return cmdline::escaped(text, cmdline::EscapeTarget::RoffText); }

}  // namespace vorn::gen
