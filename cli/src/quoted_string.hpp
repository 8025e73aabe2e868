// Quoting and escaping of byte strings for the single-line debug rendering.
//
// The text is decoded as strict UTF-8. A code point renders as itself unless
// it needs an escape (the short escapes, combining marks, and characters that
// are not printable); a byte that does not belong to a well-formed sequence
// renders as `\xNN` and decoding resumes at the byte after it.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <unicode/uchar.h>

namespace vorn::cli::quoting {

struct Decoded {
  char32_t code_point;
  std::size_t length;
};

// The well-formed multi-byte sequences, by lead byte: their length and the
// range allowed for the second byte (later bytes are always 0x80..0xBF). The
// narrowed second-byte ranges exclude overlong forms, surrogates and code
// points above U+10FFFF.
struct LeadRange {
  unsigned char first, last;
  std::size_t length;
  unsigned char second_min, second_max;
};

inline constexpr std::array<LeadRange, 8> lead_ranges{{
    {0xC2, 0xDF, 2, 0x80, 0xBF},
    {0xE0, 0xE0, 3, 0xA0, 0xBF},
    {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F},
    {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF},
    {0xF4, 0xF4, 4, 0x80, 0x8F},
}};

// The code point of the well-formed UTF-8 sequence starting at `bytes[at]`,
// or none when the byte there does not start one.
inline std::optional<Decoded> decode_utf8(std::string_view bytes, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return Decoded{lead, 1};

  const auto range = std::ranges::find_if(
      lead_ranges, [&](const LeadRange& r) { return lead >= r.first && lead <= r.last; });
  if (range == lead_ranges.end() || bytes.size() - at < range->length) return std::nullopt;
  if (byte(1) < range->second_min || byte(1) > range->second_max) return std::nullopt;

  // The lead byte keeps 7 - length payload bits.
  char32_t code_point = lead & (0x7Fu >> range->length);
  for (std::size_t i = 1; i < range->length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
    code_point = (code_point << 6) | (byte(i) & 0x3Fu);
  }
  return Decoded{code_point, range->length};
}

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

// Printable means not a control, format, surrogate, private-use, unassigned or
// line/paragraph separator code point, and no space separator but U+0020.
inline bool is_printable(char32_t c) {
  switch (u_charType(static_cast<UChar32>(c))) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SURROGATE:
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
      return false;
    case U_SPACE_SEPARATOR:
      return c == U' ';
    default:
      return true;
  }
}

// Whether the code point `c` renders as an escape rather than as itself.
inline bool needs_escape(char32_t c) {
  if (c < 0x80) return !is_plain_ascii(static_cast<unsigned char>(c));
  // Combining marks are escaped so that they cannot attach to the quote or to
  // the character before them; no code point below U+0300 has the property.
  if (c >= 0x300 && u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_GRAPHEME_EXTEND)) return true;
  return !is_printable(c);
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

    const std::optional<Decoded> decoded = decode_utf8(bytes, at);
    if (!decoded) {
      append_byte_escape(out, static_cast<unsigned char>(bytes[at]));
      ++at;
      continue;
    }
    if (needs_escape(decoded->code_point)) {
      append_escape(out, decoded->code_point);
    } else {
      out.append(bytes, at, decoded->length);
    }
    at += decoded->length;
  }
  out += '"';
}

}  // namespace vorn::cli::quoting
