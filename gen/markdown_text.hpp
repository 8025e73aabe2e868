// Text escaped for Markdown (CommonMark with the tables of GitHub's dialect).
#pragma once

#include <string>
#include <string_view>

namespace vorn::gen {

// `text` as Markdown that shows it character for character, also inside a
// table cell: characters that would start emphasis, code, links, HTML tags,
// entities, strikethrough, math or a table column are backslash-escaped, a
// character that would start a heading, list or quote at the start of the
// text is escaped too, and a line break becomes <br>.
std::string escape_markdown(std::string_view text);

// `text` as an inline code span that may stand in a table cell: fenced by one
// backquote more than the longest run inside it, with `|` escaped.
std::string markdown_code_span(std::string_view text);

// `text` as a fenced code block of the given info string (such as "text"),
// fenced by three backquotes or one more than the longest run inside it.
std::string markdown_code_block(std::string_view text, std::string_view info);

}  // namespace vorn::gen
