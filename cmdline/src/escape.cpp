#include "vorn/cmdline/escape.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <utility>

#include "vorn/cmdline/unicode.hpp"
#include "vorn/cmdline/utf8.hpp"

namespace cmdline {
namespace {

using enum EscapeTarget;

// A code point, or a byte outside any well-formed UTF-8 sequence.
struct Unit {
  char32_t value = 0;
  std::size_t length = 1;  // bytes it takes in the text
  bool is_byte = false;
};

Unit unit_at(std::string_view text, std::size_t at) {
  const CodePoint decoded = decode_utf8(text, at);
  if (decoded.length == 0) return {static_cast<unsigned char>(text[at]), 1, true};
  return {decoded.value, decoded.length, false};
}

// Characters that roff reads as syntax or that groff would typeset as a
// different glyph (a typographic quote, a Unicode hyphen, a modifier letter),
// and non-ASCII characters with a name that every output device knows.
constexpr std::pair<char32_t, std::string_view> roff_glyphs[] = {
    {U'\\', "\\(rs"}, {U'-', "\\-"}, {U'\'', "\\(aq"}, {U'"', "\\(dq"},
    {U'`', "\\(ga"}, {U'~', "\\(ti"}, {U'^', "\\(ha"},
    {U'\u2014', "\\(em"}, {U'\u2013', "\\(en"}, {U'\u2018', "\\(oq"}, {U'\u2019', "\\(cq"},
    {U'\u201c', "\\(lq"}, {U'\u201d', "\\(rq"}, {U'\u2022', "\\(bu"},
};

// Both roff targets write the same escapes; running text also sets code spans.
bool is_roff(EscapeTarget target) { return target == Roff || target == RoffText; }

std::string_view roff_glyph(char32_t c) {
  const auto* found = std::ranges::find(roff_glyphs, c, &std::pair<char32_t, std::string_view>::first);
  return found == std::ranges::end(roff_glyphs) ? std::string_view() : found->second;
}

// Markdown punctuation with an inline meaning anywhere in a line: emphasis,
// code, links and images, HTML and autolinks, entities, strikethrough, math,
// and the column separator of a table.
constexpr std::string_view markdown_inline = "\\`*_[]<>&~$|";
// Characters that begin a Markdown block (heading, list item, quote, setext
// underline) when they come first.
constexpr std::string_view markdown_block_start = "#+-=>";

// The fixed form of `c` in `target`, or an empty view when it has none.
std::string_view short_escape(char32_t c, EscapeTarget target) {
  switch (target) {
    case Debug:
    case Message:
    case Json:
      switch (c) {
        case U'\0': return target == Debug ? "\\0" : "";
        case U'\t': return "\\t";
        case U'\n': return "\\n";
        case U'\r': return "\\r";
        case U'"': return target == Message ? "" : "\\\"";
        case U'\\': return "\\\\";
        case U'\b': return target == Json ? "\\b" : "";
        case U'\f': return target == Json ? "\\f" : "";
        default: return {};
      }
    case Roff:
    case RoffText:
      // Line breaks and tabs mean the same in roff text.
      if (c == U'\n') return "\n";
      if (c == U'\t') return "\t";
      return roff_glyph(c);
    case Markdown:
      return c == U'\n' ? "<br>" : "";
    case ShellQuoted:
      return c == U'\'' ? "'\\''" : "";
    case ZshWord:
      if (c == U':') return "\\:";
      return c == U'\\' ? "\\\\" : "";
    case CompletionMenu:
      return c == U'\n' || c == U'\r' || c == U'\t' ? " " : "";
    case MarkdownCode:
      return c == U'|' ? "\\|" : "";
    case FuzzDictionary:
      if (c == U'"') return "\\\"";
      return c == U'\\' ? "\\\\" : "";
  }
  return {};
}

// Printable characters that the target's own syntax reserves.
bool is_reserved(char32_t c, EscapeTarget target) {
  switch (target) {
    // Combining marks are escaped so that they cannot attach to the quote or
    // to the character before them; no code point below U+0300 has the property.
    case Debug: return c == U'"' || c == U'\\' || (c >= 0x300 && is_grapheme_extend(c));
    case Message: return c == U'\\';
    case Roff:
    case RoffText: return c >= 0x80 || !roff_glyph(c).empty();
    case Markdown: return c < 0x80 && markdown_inline.contains(static_cast<char>(c));
    case Json: return c == U'"' || c == U'\\';
    case ShellQuoted: return c == U'\'';
    case ZshWord: return c == U':' || c == U'\\';
    case CompletionMenu: return false;
    case MarkdownCode: return c == U'|';
    // The dictionary is ASCII: a code point above U+007F is written as bytes.
    case FuzzDictionary: return c == U'"' || c == U'\\' || c >= 0x80;
  }
  return false;
}

// Whether the code point `c` is written as an escape rather than as itself.
bool needs_escape(char32_t c, EscapeTarget target) { return !is_printable(c) || is_reserved(c, target); }

// Where the next code point or byte that needs an escape starts, at or after
// `from`; the size of `text` when there is none.
std::size_t find_next_escape(std::string_view text, std::size_t from, EscapeTarget target) {
  std::size_t at = from;
  while (at < text.size()) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
      if (needs_escape(byte, target)) return at;
      ++at;
      continue;
    }
    const Unit unit = unit_at(text, at);
    if (unit.is_byte || needs_escape(unit.value, target)) return at;
    at += unit.length;
  }
  return at;
}

// How the backslash that starts a \u{...} or \x.. escape is written, so that
// it shows as a backslash.
std::string_view escape_backslash(EscapeTarget target) {
  switch (target) {
    case Roff:
    case RoffText: return "\\(rs";
    case Markdown:
    case ZshWord: return "\\\\";
    default: return "\\";
  }
}

void append_hex(std::string& out, std::uint32_t value, std::size_t min_digits, bool upper_case) {
  std::array<char, 8> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr;
  const auto count = static_cast<std::size_t>(end - digits.data());
  if (count < min_digits) out.append(min_digits - count, '0');
  for (const char* d = digits.data(); d != end; ++d) {
    out += upper_case && *d >= 'a' ? static_cast<char>(*d - 'a' + 'A') : *d;
  }
}

// Appends the escape of a byte outside any well-formed sequence.
void write_byte_escape(std::string& out, unsigned char byte, EscapeTarget target) {
  if (target == Json) {
    out += "\xEF\xBF\xBD";  // U+FFFD: a JSON text is UTF-8
    return;
  }
  out += escape_backslash(target);
  out += 'x';
  // Man pages have always shown such bytes in lower case, as fuzzers write them.
  append_hex(out, byte, 2, !is_roff(target) && target != FuzzDictionary);
}

// Appends the escape of the code point `c`, whose UTF-8 form in the text is `bytes`.
void write_escape(std::string& out, char32_t c, std::string_view bytes, EscapeTarget target) {
  if (const std::string_view escape = short_escape(c, target); !escape.empty()) {
    out += escape;
    return;
  }
  if (target == FuzzDictionary) {
    for (const char byte : bytes) write_byte_escape(out, static_cast<unsigned char>(byte), target);
    return;
  }
  // A printable character that the syntax reserves: the target's own form.
  if (is_roff(target) && is_printable(c)) {
    out += "\\[u";
    append_hex(out, c, 4, true);
    out += ']';
    return;
  }
  if (target == Markdown && is_printable(c)) {
    out += '\\';
    out += static_cast<char>(c);
    return;
  }
  if (target == Json) {
    const auto json_unit = [&out](std::uint32_t value) {
      out += "\\u";
      append_hex(out, value, 4, false);
    };
    if (c < 0x10000) {
      json_unit(c);
    } else {
      json_unit(0xD800 + ((c - 0x10000) >> 10));
      json_unit(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
    return;
  }
  out += escape_backslash(target);
  out += "u{";
  append_hex(out, c, 1, false);
  out += '}';
}

// Writes what a line that starts with `rest` needs before its text: roff
// reads a dot or a space there as a request or a break, and Markdown a
// heading, list item or quote at the start of the text. Returns how many
// bytes of `rest` it wrote.
std::size_t write_line_start(std::string& out, std::string_view rest, EscapeTarget target) {
  if (rest.empty()) return 0;
  if (is_roff(target)) {
    if (rest.front() == '.' || rest.front() == ' ') out += "\\&";
    return 0;
  }
  if (target != Markdown) return 0;
  if (markdown_block_start.contains(rest.front())) {
    out += '\\';
    out += rest.front();
    return 1;
  }
  // An ordered list item: digits, then '.' or ')'.
  const std::size_t digits = rest.find_first_not_of("0123456789");
  if (digits == 0 || digits == std::string_view::npos || (rest[digits] != '.' && rest[digits] != ')')) return 0;
  out.append(rest.substr(0, digits));
  out += '\\';
  out += rest[digits];
  return digits + 1;
}

// The font change that the backquote at `at` of running roff text makes, or
// an empty view when it is shown as itself: it closes the code span that
// `in_code` says is open, or opens one that the next backquote closes with
// something between the two.
std::string_view code_span_edge(std::string_view text, std::size_t at, bool& in_code) {
  if (in_code) {
    in_code = false;
    return "\\fR";
  }
  const std::size_t close = text.find('`', at + 1);
  if (close == std::string_view::npos || close == at + 1) return {};
  in_code = true;
  return "\\fB";
}

}  // namespace

void append_escaped(std::string& out, std::string_view text, EscapeTarget target) {
  std::size_t at = write_line_start(out, text, target);
  bool in_code = false;
  while (at < text.size()) {
    const std::size_t next = find_next_escape(text, at, target);
    out.append(text, at, next - at);
    if (next == text.size()) break;
    const Unit unit = unit_at(text, next);
    const std::string_view code_edge =
        target == RoffText && unit.value == U'`' ? code_span_edge(text, next, in_code) : std::string_view();
    if (!code_edge.empty()) {
      out += code_edge;
    } else if (unit.is_byte) {
      write_byte_escape(out, static_cast<unsigned char>(unit.value), target);
    } else {
      write_escape(out, unit.value, text.substr(next, unit.length), target);
    }
    at = next + unit.length;
    if (is_roff(target) && !unit.is_byte && unit.value == U'\n') at += write_line_start(out, text.substr(at), target);
  }
}

void append_wrapped_line(std::string& out, std::string_view line, EscapeTarget target) {
  out.append(line.substr(write_line_start(out, line, target)));
}

std::string escaped(std::string_view text, EscapeTarget target) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  append_escaped(out, text, target);
  return out;
}

void append_quoted(std::string& out, std::string_view text, EscapeTarget target) {
  out += '"';
  append_escaped(out, text, target);
  out += '"';
}

}  // namespace cmdline
