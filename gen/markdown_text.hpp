// Text escaped for Markdown (CommonMark with the tables of GitHub's dialect).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "vorn/cmdline/escape.hpp"

namespace vorn::gen {

// `text` as Markdown that shows it character for character, also inside a
// table cell (see cmdline::EscapeTarget::Markdown).
inline std::string escape_markdown(std::string_view text) {
  return cmdline::escaped(text, cmdline::EscapeTarget::Markdown);
}

// `text` as an inline code span that may stand in a table cell: fenced by one
// backquote more than the longest run inside it, with `|` escaped.
std::string markdown_code_span(std::string_view text);

// Appends a row of a table: "| cell | cell |\n", the cells Markdown already.
void markdown_table_row(std::string& out, std::initializer_list<std::string> cells);

// `text` as a fenced code block of the given info string (such as "text"),
// fenced by three backquotes or one more than the longest run inside it.
std::string markdown_code_block(std::string_view text, std::string_view info);

}  // namespace vorn::gen
