#include "shell_setup.hpp"

#include <cstddef>

#include "markdown_text.hpp"
#include "shells.hpp"

namespace vorn::gen {
namespace {

using app::Shell;
using app::shells;

// "bash, zsh or fish".
std::string shell_names() {
  std::string names;
  for (std::size_t i = 0; i < shells.size(); ++i) {
    if (i > 0) names += i + 1 == shells.size() ? " or " : ", ";
    names += shells[i].name;
  }
  return names;
}

// "In zsh, after compinit:", which leads to the shell's set-up line.
std::string setup_lead(const Shell& shell) {
  std::string lead = "In " + std::string(shell.name);
  if (!shell.after.empty()) lead += ", after " + std::string(shell.after);
  return lead + ":";
}

constexpr std::string_view setup_table_head = "| shell | line | in |\n";

}  // namespace

Passage complete_variable_meaning() {
  Passage meaning{running("Set to " + shell_names() +
                          ", with no other word on the command line, vorn prints that shell's completion script, "
                          "to be sourced.")};
  for (const Shell& shell : shells) {
    meaning.push_back(running(setup_lead(shell)));
    meaning.push_back(literal(std::string(shell.setup_line)));
  }
  meaning.push_back(running("The script sets it in turn when it asks vorn to complete a command line."));
  return meaning;
}

std::string setup_table() {
  std::string table(setup_table_head);
  table += "|---|---|---|\n";
  for (const Shell& shell : shells) {
    std::string line = markdown_code_span(shell.setup_line);
    if (!shell.after.empty()) line += ", after " + markdown_code_span(shell.after);
    markdown_table_row(table, {escape_markdown(shell.name), line, markdown_code_span(shell.startup_file)});
  }
  return table;
}

std::optional<std::string> with_setup_table(std::string_view readme) {
  std::size_t start = 0;
  while (start < readme.size() && !readme.substr(start).starts_with(setup_table_head)) {
    start = readme.find('\n', start);
    start = start == std::string_view::npos ? readme.size() : start + 1;
  }
  if (start == readme.size()) return std::nullopt;
  // The table ends at the first line that is not a row.
  std::size_t end = start;
  while (end < readme.size() && readme[end] == '|') {
    const std::size_t line_end = readme.find('\n', end);
    end = line_end == std::string_view::npos ? readme.size() : line_end + 1;
  }
  return std::string(readme.substr(0, start)) + setup_table() + std::string(readme.substr(end));
}

}  // namespace vorn::gen
