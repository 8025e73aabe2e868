#include "roff_text.hpp"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "vorn/cmdline/unicode.hpp"
#include "vorn/cmdline/utf8.hpp"

namespace vorn::gen {
namespace {

// Characters that roff reads as syntax or that groff would typeset as a
// different glyph (a typographic quote, a Unicode hyphen, a modifier letter),
// and non-ASCII characters with a name that every output device knows.
constexpr std::pair<char32_t, std::string_view> escapes[] = {
    {U'\\', "\\(rs"}, {U'-', "\\-"}, {U'\'', "\\(aq"}, {U'"', "\\(dq"},
    {U'`', "\\(ga"}, {U'~', "\\(ti"}, {U'^', "\\(ha"},
    {U'\u2014', "\\(em"}, {U'\u2013', "\\(en"}, {U'\u2018', "\\(oq"}, {U'\u2019', "\\(cq"},
    {U'\u201c', "\\(lq"}, {U'\u201d', "\\(rq"}, {U'\u2022', "\\(bu"},
};

void append_hex(std::string& out, const char* format, unsigned value) {
  char buffer[16];
  const int n = std::snprintf(buffer, sizeof buffer, format, value);
  out.append(buffer, static_cast<std::size_t>(n));
}

// Writes one character, already decoded, that starts no line.
void write_char(std::string& out, char32_t c) {
  if (const auto* escape = std::ranges::find(escapes, c, &std::pair<char32_t, std::string_view>::first);
      escape != std::ranges::end(escapes)) {
    out += escape->second;
  } else if (!cmdline::is_printable(c)) {
    // Shown as an escape, by the rule help and error messages follow.
    append_hex(out, "\\(rsu{%x}", static_cast<unsigned>(c));
  } else if (c >= 0x80) {
    append_hex(out, "\\[u%04X]", static_cast<unsigned>(c));
  } else {
    out += static_cast<char>(c);
  }
}

}  // namespace

std::string escape_roff(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  bool line_start = true;
  for (std::size_t pos = 0; pos < text.size();) {
    const char byte = text[pos];
    if (byte == '\n' || byte == '\t') {
      out += byte;
      line_start = byte == '\n';
      ++pos;
      continue;
    }
    // A dot or a space that begins a line would make it a request or a break.
    if (line_start && (byte == '.' || byte == ' ')) out += "\\&";
    line_start = false;
    const cmdline::CodePoint c = cmdline::decode_utf8(text, pos);
    if (c.length == 0) {
      append_hex(out, "\\(rsx%02x", static_cast<unsigned char>(byte));
      ++pos;
    } else {
      write_char(out, c.value);
      pos += c.length;
    }
  }
  return out;
}

}  // namespace vorn::gen
