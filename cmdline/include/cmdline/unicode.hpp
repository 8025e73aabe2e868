// The one printability rule: which code points a terminal shows as
// themselves, and which extend the grapheme before them.
#pragma once

#include <string_view>

#include "cmdline/export.hpp"

namespace cmdline {

// Whether `c` is a printable code point: false for the general categories
// Cc, Cf, Cs, Co, Cn, Zl and Zp, for Zs other than U+0020, and for values
// above U+10FFFF.
CMDLINE_API bool is_printable(char32_t c);

// Whether `c` has the Unicode property Grapheme_Extend (combining marks,
// variation selectors and the like); false for values above U+10FFFF.
CMDLINE_API bool is_grapheme_extend(char32_t c);

// The version of the Unicode Character Database the two rules follow, e.g. "15.0.0".
CMDLINE_API std::string_view unicode_version();

}  // namespace cmdline
