/*
 * Builds Markdown code spans, table rows and code blocks; both code forms size their fence from
 * the longest backquote run, so that nothing inside the text can close it.
 */
#include "markdown_text.hpp"

#include <algorithm>

namespace vorn::gen {
namespace {

std::size_t longest_backquote_run(std::string_view text) {
  std::size_t longest = 0;
  std::size_t run = 0;
  for (const char c : text) {
    run = c == '`' ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

}  // namespace

std::string markdown_code_span(std::string_view text) {
  const std::string inside = cmdline::escaped(text, cmdline::EscapeTarget::MarkdownCode);
  // A longest run of 2 gives a fence of 3 backquotes, and text without one gets a single
  // backquote.
  const std::string fence(longest_backquote_run(inside) + 1, '`');
  // A space keeps a backquote at either end apart from the fence.
  const std::string pad = inside.starts_with('`') || inside.ends_with('`') ? " " : "";
  return fence + pad + inside + pad + fence;
}

void markdown_table_row(std::string& out, std::initializer_list<std::string> cells) {
  out += '|';
  for (const std::string& cell : cells) out += ' ' + cell + " |";
  out += '\n';
}

std::string markdown_code_block(std::string_view text, std::string_view info) {
  const std::string fence(std::max<std::size_t>(3, longest_backquote_run(text) + 1), '`');
  std::string out = fence;
  out += info;
  out += '\n';
  out += text;
  // The closing fence must start a line, so a missing final newline is added.
  if (!text.ends_with('\n')) out += '\n';
  return out + fence + '\n';
}

}  // namespace vorn::gen
