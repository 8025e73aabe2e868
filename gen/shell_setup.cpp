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

// The lines that lead to the shell's set-up line and that line: "In zsh,
// after compinit:" for a command named in a word; a whole command line to
// run first is a literal line of its own, so that it is never broken.
void append_setup(Passage& passage, const Shell& shell) {
  std::string lead = "In " + std::string(shell.name);
  if (shell.after.contains(' ')) {
    passage.push_back(running(lead + ", after running:"));
    passage.push_back(literal(std::string(shell.after)));
    passage.push_back(running("then:"));
  } else {
    if (!shell.after.empty()) lead += ", after " + std::string(shell.after);
    passage.push_back(running(lead + ":"));
  }
  passage.push_back(literal(std::string(shell.setup_line)));
}

constexpr std::string_view setup_table_head = "| shell | line | in | installed as |\n";

}  // namespace

Passage complete_variable_meaning() {
  Passage meaning{running("Set to " + shell_names() +
                          ", with no other word on the command line, vorn prints that shell's completion script, "
                          "to be sourced.")};
  for (const Shell& shell : shells) append_setup(meaning, shell);
  meaning.push_back(running("The script sets it in turn when it asks vorn to complete a command line."));
  return meaning;
}

std::string setup_table() {
  std::string table(setup_table_head);
  table += "|---|---|---|---|\n";
  for (const Shell& shell : shells) {
    std::string line = markdown_code_span(shell.setup_line);
    if (!shell.after.empty()) line += ", after " + markdown_code_span(shell.after);
    // Below the prefix of a CMake install; an em dash (U+2014) for a script
    // that is not installed.
    const std::string installed = shell.installed_as.empty()
                                      ? "\xe2\x80\x94"
                                      : markdown_code_span("share/" + std::string(shell.installed_as));
    markdown_table_row(table, {escape_markdown(shell.name), line, markdown_code_span(shell.startup_file), installed});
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
