// The one printability rule: which code points a terminal shows as
// themselves, which extend the grapheme before them, and how many columns
// they take.
#pragma once

#include <cstddef>
#include <string_view>

namespace cmdline {

// Whether `c` is a printable code point: false for the general categories
// Cc, Cf, Cs, Co, Cn, Zl and Zp, for Zs other than U+0020, and for values
// above U+10FFFF.
bool is_printable(char32_t c);

// Whether `c` has the Unicode property Grapheme_Extend (combining marks,
// variation selectors and the like); false for values above U+10FFFF.
bool is_grapheme_extend(char32_t c);

// Whether `c` has East_Asian_Width W or F: a terminal gives it two columns.
bool is_wide(char32_t c);

// The columns a terminal gives `text`: 0 for each Grapheme_Extend code point,
// 2 for each wide one, 1 for any other code point and for each byte that is
// not valid UTF-8. East_Asian_Width A (ambiguous, such as the em dash) counts
// as 1, as terminals outside East Asian locales show it. Meant for printable
// text; control characters are not given a width of their own.
std::size_t display_width(std::string_view text);

// The version of the Unicode Character Database the two rules follow, e.g. "16.0".
std::string_view unicode_version();

}  // namespace cmdline
