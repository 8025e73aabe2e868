/*
 * Writes text as a quoted JSON literal in one pass, where each step consumes one byte or one whole
 * UTF-8 sequence.
 */
#include "json_text.hpp"

#include <cstdio>

#include "vorn/cmdline/utf8.hpp"

namespace vorn::gen {
namespace {

// The two-character escape of a character that has one, else 0.
char short_escape(char c) {
  switch (c) {
    case '"': return '"';
    case '\\': return '\\';
    case '\n': return 'n';
    case '\t': return 't';
    case '\r': return 'r';
    case '\b': return 'b';
    case '\f': return 'f';
    default: return 0;
  }
}

}  // namespace

std::string json_string(std::string_view text) {
  std::string out = "\"";
  out.reserve(text.size() + 2);
  for (std::size_t pos = 0; pos < text.size();) {
    const char c = text[pos];
    if (const char escape = short_escape(c); escape != 0) {
      out += '\\';
      out += escape;
      ++pos;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
      out += buffer;
      ++pos;
    } else if (const std::size_t length = cmdline::decode_utf8(text, pos).length; length != 0) {
      out.append(text, pos, length);
      pos += length;
    } else {
      // Bytes that do not decode become U+FFFD, and skipping just one lets valid text right after
      // it survive.
      out += "\xef\xbf\xbd";
      ++pos;
    }
  }
  return out + '"';
}

}  // namespace vorn::gen
