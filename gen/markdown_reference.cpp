#include "markdown_reference.hpp"

#include <span>
#include <vector>

#include "argument_facts.hpp"
#include "documented_commands.hpp"
#include "examples.hpp"
#include "exit_status.hpp"
#include "front_end_notes.hpp"
#include "markdown_text.hpp"
#include "vorn/cmdline/built_ins.hpp"
#include "vorn/cmdline/help.hpp"
#include "vorn/cmdline/summary.hpp"

namespace vorn::gen {
namespace {

void write_section(std::string& out, const DocumentedCommand& doc, const std::vector<DocumentedCommand>& all) {
  const cmdline::Command& command = *doc.command;
  out += "\n## " + escape_markdown(doc.display_name()) + "\n\n";
  if (!command.about().empty()) out += escape_markdown(command.about()) + "\n\n";
  out += markdown_code_block(doc.usage(), "text");

  bool has_children = false;
  for (const DocumentedCommand& child : all) {
    if (!doc.is_parent_of(child)) continue;
    if (!has_children) out += "\n| Command | Description |\n|---|---|\n";
    has_children = true;
    markdown_table_row(out, {"[" + markdown_code_span(child.path.back()) + "](#" + child.page_name() + ")",
                    escape_markdown(cmdline::summary(child.command->about()))});
  }
  if (const auto help = doc.help_command(); has_children && help) {
    markdown_table_row(out, {markdown_code_span(help->name), escape_markdown(cmdline::summary(help->about))});
  }

  if (!command.args().empty()) {
    out += "\n| Argument | Type | Presence | Description |\n|---|---|---|---|\n";
    for (const cmdline::Arg& arg : command.args()) {
      markdown_table_row(out, {markdown_code_span(cmdline::argument_label(arg)), escape_markdown(type_prose(arg)),
                      escape_markdown(presence(arg)), escape_markdown(arg.help())});
    }
  } else if (!has_children) {
    out += "\nNo arguments.\n";
  }
}

// A passage as a table cell: each part on a line of its own, a literal line
// as a code span.
std::string table_cell(const Passage& passage) {
  std::string cell;
  for (const TextPart& part : passage) {
    if (!cell.empty()) cell += "<br>";
    cell += part.kind == TextPart::Kind::Literal ? markdown_code_span(part.text) : escape_markdown(part.text);
  }
  return cell;
}

void write_notes(std::string& out, std::string_view title, std::string_view first_column,
                 std::span<const Note> notes) {
  out += "\n## " + std::string(title) + "\n\n| " + std::string(first_column) + " | Meaning |\n|---|---|\n";
  for (const Note& note : notes) markdown_table_row(out, {markdown_code_span(note.term), table_cell(note.text)});
}

void write_exit_status_table(std::string& out) {
  out += "\n## Exit status\n\n| Status | Meaning |\n|---|---|\n";
  for (const auto& [status, meaning] : app::exit_statuses) {
    markdown_table_row(out, {markdown_code_span(std::to_string(app::exit_code(status))), escape_markdown(meaning)});
  }
}

void write_example_table(std::string& out) {
  out += "\n## Examples\n\n| Command line | What it does |\n|---|---|\n";
  for (const Example& example : examples) {
    markdown_table_row(out, {markdown_code_span(example.command_line), escape_markdown(example.meaning)});
  }
}

// "`-h` and `--help`".
std::string both_forms(const cmdline::BuiltInSwitch& built_in) {
  return markdown_code_span(std::string{'-', built_in.short_name}) + " and " +
         markdown_code_span("--" + std::string(built_in.long_name));
}

}  // namespace

std::string markdown_reference(const cmdline::Command& root) {
  std::string out = "# Command reference\n\n";
  out += "<!-- Generated from the grammar by vorn_gen; do not edit. -->\n\n";
  out += "Every command of " + markdown_code_span(std::string(root.name()) + " " + std::string(root.version())) +
         " that its help lists. Every command also takes " + both_forms(cmdline::help_switch) +
         ", which print its help, and every command with subcommands has a " +
         markdown_code_span(cmdline::help_command.name) + " subcommand; " + markdown_code_span(root.name()) +
         " also takes " + both_forms(cmdline::version_switch) +
         ". The exit status, the environment and some examples follow the commands.\n";
  const std::vector<DocumentedCommand> all = documented_commands(root);
  for (const DocumentedCommand& doc : all) write_section(out, doc, all);
  write_exit_status_table(out);
  write_notes(out, "Environment", "Variable", environment_variables());
  write_example_table(out);
  return out;
}

}  // namespace vorn::gen
