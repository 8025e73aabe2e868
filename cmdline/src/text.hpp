// The readable form in which messages quote user words.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "vorn/cmdline/utf8.hpp"

namespace cmdline::detail {

// `bytes` made safe to print inside quotes: invalid bytes become `\xNN`, code
// points that are not printable (see is_printable) `\n`, `\t`, `\r` or
// `\u{XXXX}`, a backslash `\\`; everything else, combining marks included, is
// kept.
std::string readable(std::string_view bytes);

}  // namespace cmdline::detail
