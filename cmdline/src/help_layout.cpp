// A help page laid out in lines of a given width.
#include <algorithm>

#include "vorn/cmdline/help.hpp"
#include "wrap.hpp"

namespace cmdline {
namespace {

constexpr std::size_t row_indent = 2;   // where the names start
constexpr std::size_t column_gap = 2;   // between the widest name and the descriptions
// Descriptions beside the names need at least this many columns; with fewer
// they go below their names.
constexpr std::size_t min_description_columns = 30;
constexpr std::size_t description_indent = 10;  // descriptions below their names
constexpr std::size_t name_indent = 12;         // a name that itself needs more than one line

StyledText plain(std::string_view text) { return {{Style::Plain, std::string(text)}}; }

void end_line(StyledText& out) { append(out, Style::Plain, "\n"); }

// Names on the left, each description beside its name starting in one column.
void rows_beside(StyledText& out, const HelpSection& section, std::size_t names_width, std::size_t width) {
  const std::size_t description_column = row_indent + names_width + column_gap;
  for (const HelpRow& row : section.rows) {
    detail::append_spaces(out, row_indent);
    const std::size_t column = detail::wrap(out, row.name, {row_indent, row_indent, 0});
    if (!row.description.empty()) {
      detail::append_spaces(out, description_column - column);
      detail::wrap(out, plain(row.description), {description_column, description_column, width});
    }
    end_line(out);
  }
}

// Each name on its own lines, its description on the lines below it.
void rows_below(StyledText& out, const HelpSection& section, std::size_t width) {
  for (const HelpRow& row : section.rows) {
    detail::append_spaces(out, row_indent);
    detail::wrap(out, row.name, {row_indent, name_indent, width});
    end_line(out);
    if (!row.description.empty()) {
      detail::append_spaces(out, description_indent);
      detail::wrap(out, plain(row.description), {description_indent, description_indent, width});
      end_line(out);
    }
  }
}

void write_section(StyledText& out, const HelpSection& section, std::size_t width) {
  end_line(out);
  append(out, Style::Heading, section.title + ':');
  end_line(out);
  std::size_t names_width = 0;
  for (const HelpRow& row : section.rows) names_width = std::max(names_width, detail::columns(row.name));
  if (width != 0 && row_indent + names_width + column_gap + min_description_columns > width) {
    rows_below(out, section, width);
  } else {
    rows_beside(out, section, names_width, width);
  }
}

}  // namespace

StyledText layout_help(const HelpPage& page, std::size_t width) {
  StyledText out;
  if (!page.about.empty()) {
    detail::wrap(out, plain(page.about), {0, 0, width});
    append(out, Style::Plain, "\n\n");
  }
  detail::wrap_labelled(out, page.usage, width);
  end_line(out);
  for (const HelpSection& section : page.sections) write_section(out, section, width);
  return out;
}

}  // namespace cmdline
