// Quoting and escaping of byte strings for the single-line debug rendering.
//
// The text is decoded as strict UTF-8. A code point renders as itself unless
// it needs an escape (the short escapes, combining marks, and characters that
// are not printable); a byte that does not belong to a well-formed sequence
// renders as `\xNN` and decoding resumes at the byte after it.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "vorn/cmdline/unicode.hpp"
#include "vorn/cmdline/utf8.hpp"

namespace vorn::cli::quoting {

// The two-character escape of `c`, or an empty view when it has none.
constexpr std::string_view short_escape(char32_t c) {
  switch (c) {
    case U'\0': return "\\0";
    case U'\t': return "\\t";
    case U'\n': return "\\n";
    case U'\r': return "\\r";
    case U'"': return "\\\"";
    case U'\\': return "\\\\";
    default: return {};
  }
}

// ASCII that renders as itself: the printable range minus the quote and the
// backslash.
constexpr bool is_plain_ascii(unsigned char byte) {
  return byte >= 0x20 && byte <= 0x7E && byte != '"' && byte != '\\';
}

// Whether the code point `c` renders as an escape rather than as itself.
inline bool needs_escape(char32_t c) {
  if (c < 0x80) return !is_plain_ascii(static_cast<unsigned char>(c));
  // Combining marks are escaped so that they cannot attach to the quote or to
  // the character before them; no code point below U+0300 has the property.
  if (c >= 0x300 && cmdline::is_grapheme_extend(c)) return true;
  return !cmdline::is_printable(c);
}

// Appends the escape of `c`: its short escape, else `\u{hex}` in lowercase
// without leading zeros.
inline void append_escape(std::string& out, char32_t c) {
  if (const std::string_view escape = short_escape(c); !escape.empty()) {
    out += escape;
    return;
  }
  std::array<char, 8> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(),
                                 static_cast<std::uint32_t>(c), 16).ptr;
  out += "\\u{";
  out.append(digits.data(), end);
  out += '}';
}

// Appends `\xNN` (upper-case hex) for a byte outside any well-formed sequence.
inline void append_byte_escape(std::string& out, unsigned char byte) {
  constexpr std::string_view hex = "0123456789ABCDEF";
  out += "\\x";
  out += hex[byte >> 4];
  out += hex[byte & 0xF];
}

// Appends `bytes` between double quotes, escaped as described above. Any
// bytes are accepted.
inline void append_quoted(std::string& out, std::string_view bytes) {
  out += '"';
  std::size_t at = 0;
  while (at < bytes.size()) {
    // Fast path: copy a run of plain ASCII at once.
    std::size_t run = at;
    while (run < bytes.size() && is_plain_ascii(static_cast<unsigned char>(bytes[run]))) ++run;
    out.append(bytes, at, run - at);
    at = run;
    if (at == bytes.size()) break;

    const cmdline::CodePoint decoded = cmdline::decode_utf8(bytes, at);
    if (decoded.length == 0) {
      append_byte_escape(out, static_cast<unsigned char>(bytes[at]));
      ++at;
      continue;
    }
    if (needs_escape(decoded.value)) {
      append_escape(out, decoded.value);
    } else {
      out.append(bytes, at, decoded.length);
    }
    at += decoded.length;
  }
  out += '"';
}

}  // namespace vorn::cli::quoting
