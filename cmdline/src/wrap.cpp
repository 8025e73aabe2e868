#include "wrap.hpp"

#include <cstdint>
#include <string_view>
#include <vector>

#include "cmdline/unicode.hpp"

namespace cmdline::detail {
namespace {

// A stretch of the text: from byte `begin_at` of span `begin` to byte
// `end_at` of span `end`.
struct Stretch {
  std::size_t begin = 0;
  std::size_t begin_at = 0;
  std::size_t end = 0;
  std::size_t end_at = 0;
  std::size_t width = 0;
};

// What the text is cut into: spaces, words and line breaks, in order.
enum class PieceKind : std::uint8_t { Spaces, Word, Newline };

struct Piece {
  PieceKind kind;
  Stretch stretch;
};

PieceKind kind_of(const Span& span, char c) {
  if (span.style == Style::Offending) return PieceKind::Word;
  if (c == ' ') return PieceKind::Spaces;
  if (c == '\n') return PieceKind::Newline;
  return PieceKind::Word;
}

// Each newline is a piece of its own; spaces and words are maximal runs.
std::vector<Piece> cut(const StyledText& text) {
  std::vector<Piece> pieces;
  for (std::size_t s = 0; s < text.size(); ++s) {
    const std::string_view chars = text[s].text;
    for (std::size_t at = 0; at < chars.size(); ++at) {
      const PieceKind kind = kind_of(text[s], chars[at]);
      if (pieces.empty() || pieces.back().kind != kind || kind == PieceKind::Newline) {
        pieces.push_back({kind, {s, at, s, at, 0}});
      }
      Stretch& stretch = pieces.back().stretch;
      stretch.end = s;
      stretch.end_at = at + 1;
    }
  }
  return pieces;
}

// The stretch as styled text, with its width.
StyledText take(const StyledText& text, Stretch& stretch) {
  StyledText out;
  for (std::size_t s = stretch.begin; s <= stretch.end; ++s) {
    const std::string_view chars = text[s].text;
    const std::size_t from = s == stretch.begin ? stretch.begin_at : 0;
    const std::size_t to = s == stretch.end ? stretch.end_at : chars.size();
    append(out, text[s].style, chars.substr(from, to - from));
  }
  stretch.width = display_width(plain_text(out));
  return out;
}

void line_break(StyledText& out, const Margins& margins, std::size_t& column) {
  append(out, Style::Plain, "\n");
  append_spaces(out, margins.indent);
  column = margins.indent;
}

}  // namespace

void append_spaces(StyledText& out, std::size_t count) { append(out, Style::Plain, std::string(count, ' ')); }

std::size_t wrap(StyledText& out, const StyledText& text, Margins margins) {
  if (margins.width == 0) {
    append(out, text);
    return margins.column + display_width(plain_text(text));
  }
  std::size_t column = margins.column;
  bool word_on_line = false;  // whether a word of `text` is on the current line yet
  StyledText spaces;          // the spaces since the last word, shown only if a word follows on the line
  std::size_t spaces_width = 0;
  for (Piece& piece : cut(text)) {
    switch (piece.kind) {
      case PieceKind::Newline:
        line_break(out, margins, column);
        word_on_line = false;
        spaces.clear();
        spaces_width = 0;
        break;
      case PieceKind::Spaces:
        spaces = take(text, piece.stretch);
        spaces_width = piece.stretch.width;
        if (!word_on_line) {
          // Spaces before the first word of a line are indentation.
          append(out, spaces);
          column += spaces_width;
          spaces.clear();
          spaces_width = 0;
        }
        break;
      case PieceKind::Word: {
        const StyledText word = take(text, piece.stretch);
        if (word_on_line && column + spaces_width + piece.stretch.width > margins.width) {
          line_break(out, margins, column);
        } else {
          append(out, spaces);
          column += spaces_width;
        }
        append(out, word);
        column += piece.stretch.width;
        word_on_line = true;
        spaces.clear();
        spaces_width = 0;
        break;
      }
    }
  }
  return column;
}

void wrap_labelled(StyledText& out, const StyledText& line, std::size_t width) {
  const std::size_t indent = line.empty() ? 0 : display_width(line.front().text) + 1;
  wrap(out, line, {0, indent, width});
}

}  // namespace cmdline::detail
