#include "wrap.hpp"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "vorn/cmdline/unicode.hpp"

namespace cmdline::detail {
namespace {

// What the text is cut into: spaces, words and line breaks, in order.
enum class PieceKind : std::uint8_t { Spaces, Word, Newline };

// A run of the text: from byte `begin_at` of span `begin` to byte `end_at`
// of span `end`, and the columns it takes.
struct Piece {
  PieceKind kind;
  std::size_t begin = 0;
  std::size_t begin_at = 0;
  std::size_t end = 0;
  std::size_t end_at = 0;
  std::size_t width = 0;
};

PieceKind kind_of(const Span& span, char c) {
  if (span.style == Style::Offending) return PieceKind::Word;
  if (c == ' ') return PieceKind::Spaces;
  if (c == '\n') return PieceKind::Newline;
  return PieceKind::Word;
}

// Calls `part(style, chars)` for the piece's text in each span it covers.
template <class Part>
void for_each_part(const StyledText& text, const Piece& piece, Part part) {
  for (std::size_t s = piece.begin; s <= piece.end; ++s) {
    const std::string_view chars = text[s].text;
    const std::size_t from = s == piece.begin ? piece.begin_at : 0;
    const std::size_t to = s == piece.end ? piece.end_at : chars.size();
    part(text[s].style, chars.substr(from, to - from));
  }
}

// Each newline is a piece of its own; spaces and words are maximal runs.
// Pieces end at ASCII bytes, so none splits a character.
std::vector<Piece> cut(const StyledText& text) {
  std::vector<Piece> pieces;
  for (std::size_t s = 0; s < text.size(); ++s) {
    const std::string_view chars = text[s].text;
    for (std::size_t at = 0; at < chars.size(); ++at) {
      const PieceKind kind = kind_of(text[s], chars[at]);
      if (pieces.empty() || pieces.back().kind != kind || kind == PieceKind::Newline) {
        pieces.push_back({kind, s, at, s, at, 0});
      }
      pieces.back().end = s;
      pieces.back().end_at = at + 1;
    }
  }
  for (Piece& piece : pieces) {
    for_each_part(text, piece, [&](Style, std::string_view chars) { piece.width += display_width(chars); });
  }
  return pieces;
}

void emit(StyledText& out, const StyledText& text, const Piece& piece, std::size_t& column) {
  for_each_part(text, piece, [&](Style style, std::string_view chars) { append(out, style, chars); });
  column += piece.width;
}

void line_break(StyledText& out, const Margins& margins, std::size_t& column) {
  append(out, Style::Plain, "\n");
  append_spaces(out, margins.indent);
  column = margins.indent;
}

}  // namespace

std::size_t columns(const StyledText& text) {
  std::size_t width = 0;
  for (const Span& span : text) width += display_width(span.text);
  return width;
}

void append_spaces(StyledText& out, std::size_t count) { append(out, Style::Plain, std::string(count, ' ')); }

std::size_t wrap(StyledText& out, const StyledText& text, Margins margins) {
  if (margins.width == 0) {
    append(out, text);
    return margins.column + columns(text);
  }
  std::size_t column = margins.column;
  bool word_on_line = false;      // whether a word of `text` is on the current line yet
  std::optional<Piece> spaces;    // the spaces since the last word, shown only if a word follows on the line
  for (const Piece& piece : cut(text)) {
    switch (piece.kind) {
      case PieceKind::Newline:
        line_break(out, margins, column);
        word_on_line = false;
        spaces.reset();
        break;
      case PieceKind::Spaces:
        if (word_on_line) {
          spaces = piece;
        } else {
          emit(out, text, piece, column);  // spaces that begin a line are indentation
        }
        break;
      case PieceKind::Word: {
        const std::size_t gap = spaces ? spaces->width : 0;
        if (word_on_line && column + gap + piece.width > margins.width) {
          line_break(out, margins, column);
        } else if (spaces) {
          emit(out, text, *spaces, column);
        }
        emit(out, text, piece, column);
        word_on_line = true;
        spaces.reset();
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
