// The one escaper: any bytes made safe to show in a given kind of text.
//
// Whether a code point needs an escape is decided by the printability rule
// (is_printable) plus the few characters that the target's own syntax
// reserves; the target decides only how an escape is written. A code point is
// shown as \u{hex}, in lower case without leading zeros, wherever the target
// has no form of its own for it; a byte outside any well-formed UTF-8
// sequence as \xHH, and decoding resumes at the byte after it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vorn/cmdline/export.hpp"

namespace cmdline {

// Where escaped text goes.
enum class EscapeTarget : std::uint8_t {
  // The single-line rendering of a value between double quotes: short escapes
  // \0 \t \n \r \" \\; combining marks escaped too, so that none attaches to
  // the quote or to the character before it.
  Debug,
  // A user word quoted in an error message: short escapes \t \n \r \\;
  // combining marks kept.
  Message,
  // roff, the man page language: characters roff reads as syntax or would
  // typeset as another glyph take their glyph names (\(rs, \-, \(aq, ...),
  // other non-ASCII characters \[uXXXX], a dot or space that starts a line
  // \&; line breaks and tabs are kept; escapes are shown as \(rsu{7}.
  Roff,
  // Markdown that shows the text character for character, also inside a
  // table cell: punctuation with an inline meaning anywhere, and what would
  // start a block at the start of the text, is backslash-escaped; a line
  // break becomes <br>.
  Markdown,
  // The inside of a JSON string: \" \\ \n \t \r \b \f, other code points that
  // are not printable as \uXXXX (a surrogate pair above U+FFFF); a byte that
  // is not UTF-8 becomes U+FFFD, so that the result is always valid JSON.
  Json,
};

// Appends `text` to `out` escaped for `target`. Any bytes are accepted.
VORN_CMDLINE_API void append_escaped(std::string& out, std::string_view text, EscapeTarget target);

// `text` escaped for `target`.
VORN_CMDLINE_API std::string escaped(std::string_view text, EscapeTarget target);

// Appends `text` escaped for `target` between double quotes: the debug
// rendering of a text, or a JSON string literal.
VORN_CMDLINE_API void append_quoted(std::string& out, std::string_view text, EscapeTarget target);

}  // namespace cmdline
