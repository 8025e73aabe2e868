/*
 * Turns arbitrary bytes into text that can be quoted in a message, one code point at a time:
 * undecodable bytes and unprintable characters become escapes, the rest is copied.
 */
#include "text.hpp"

#include "vorn/cmdline/unicode.hpp"

namespace cmdline::detail {
namespace {

// Code points that would change or hide what the terminal shows, and the
// backslash that starts an escape.
bool needs_escape(char32_t c) { return c == U'\\' || !is_printable(c); }

constexpr char hex_digit(unsigned value) { return "0123456789ABCDEF"[value & 0xF]; }

void write_escape(std::string& out, char32_t c) {
  switch (c) {
    case U'\n': out += "\\n"; return;
    case U'\t': out += "\\t"; return;
    case U'\r': out += "\\r"; return;
    case U'\\': out += "\\\\"; return;
    default: break;
  }
  out += "\\u{";
  bool started = false;
  for (int shift = 20; shift >= 0; shift -= 4) {
    unsigned digit = (static_cast<unsigned>(c) >> shift) & 0xF;
    if (digit == 0 && !started && shift > 4) continue;
    started = true;
    out += hex_digit(digit);
  }
  out += '}';
}

}  // namespace


std::string readable(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const CodePoint c = decode_utf8(bytes, pos);
    // Length 0 marks a byte that does not decode; stepping over just that one byte keeps the loop
    // moving and lets decoding resume at the next.
    if (c.length == 0) {
      const auto byte = static_cast<unsigned char>(bytes[pos]);
      out += "\\x";
      out += hex_digit(byte >> 4);
      out += hex_digit(byte);
      ++pos;
    } else if (needs_escape(c.value)) {
      write_escape(out, c.value);
      pos += c.length;
    } else {
      out.append(bytes.substr(pos, c.length));
      pos += c.length;
    }
  }
  return out;
}

}  // namespace cmdline::detail
