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
  // Running text of a man page: as Roff, and a name between backquotes
  // (`live start`) is set in the page's code style, bold (\fB...\fR), without
  // its backquotes. Backquotes pair from the first on; one without a
  // partner, or with nothing between the two, is shown as itself.
  RoffText,
  // Markdown that shows the text character for character, also inside a
  // table cell: punctuation with an inline meaning anywhere, and what would
  // start a block at the start of the text, is backslash-escaped; a line
  // break becomes <br>.
  Markdown,
  // The inside of a JSON string: \" \\ \n \t \r \b \f, other code points that
  // are not printable as \uXXXX (a surrogate pair above U+FFFF); a byte that
  // is not UTF-8 becomes U+FFFD, so that the result is always valid JSON.
  Json,
  // The inside of single quotes in a POSIX shell, in a form to paste: a
  // backslash means itself there, and a single quote closes the quotes, adds
  // an escaped quote and opens them again ('\''). No shell reads a code point
  // that is not printable back from its escape.
  ShellQuoted,
  // A word offered to zsh's _describe, which reads "word:description" and
  // takes a backslash as escaping the next character: ':' and '\' take a
  // backslash, and the backslash of an escape is doubled.
  ZshWord,
  // A description that a shell shows beside a word it offers, in an answer
  // of one item a line: a line break or a tab becomes a space.
  CompletionMenu,
  // The inside of a Markdown code span that may stand in a table cell, which
  // shows every character as it is but '|', which ends the cell unless
  // backslash-escaped; the fence is the writer's (one backquote more than the
  // longest run inside).
  MarkdownCode,
  // The inside of an entry of a fuzzer's dictionary, a C-like string of
  // printable ASCII: \" \\, and every other byte as \xhh (a code point above
  // U+007F as the bytes of its UTF-8 form).
  FuzzDictionary,
};

// Appends `text` to `out` escaped for `target`. Any bytes are accepted.
VORN_CMDLINE_API void append_escaped(std::string& out, std::string_view text, EscapeTarget target);

// `text` escaped for `target`.
VORN_CMDLINE_API std::string escaped(std::string_view text, EscapeTarget target);

// Appends `line`, text already escaped for `target` that a writer's own
// wrapping puts at the start of a line, with what `target` needs before a
// line that starts so: roff \& before a dot or a space (a request or a
// break), Markdown a backslash in what would start a block.
VORN_CMDLINE_API void append_wrapped_line(std::string& out, std::string_view line, EscapeTarget target);

// Appends `text` escaped for `target` between double quotes: the debug
// rendering of a text, or a JSON string literal.
VORN_CMDLINE_API void append_quoted(std::string& out, std::string_view text, EscapeTarget target);

}  // namespace cmdline
