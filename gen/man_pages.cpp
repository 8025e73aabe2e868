#include "man_pages.hpp"

#include <cctype>
#include <span>

#include "argument_facts.hpp"
#include "vorn/cmdline/help.hpp"
#include "documented_commands.hpp"
#include "exit_status.hpp"
#include "front_end_notes.hpp"
#include "roff_text.hpp"

namespace vorn::gen {
namespace {

std::string bold(std::string_view text) { return "\\fB" + escape_roff(text) + "\\fR"; }
std::string italic(std::string_view text) { return "\\fI" + escape_roff(text) + "\\fR"; }

std::string upper_case(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// A tagged paragraph: the tag on its own line (already roff), then the body
// lines (already roff).
void tagged(std::string& out, std::string_view tag, std::span<const std::string> body) {
  out += ".TP\n";
  out += tag;
  out += '\n';
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (i > 0) out += ".br\n";
    out += body[i];
    out += '\n';
  }
}

void section(std::string& out, std::string_view title) {
  out += ".SH ";
  out += title;
  out += '\n';
}

// "<ID>", "[MODE]" and "[MESSAGE]..." as help shows them, the value name in italics.
std::string positional_tag(const cmdline::Arg& arg) {
  const std::string name = italic(cmdline::value_placeholder(arg));
  std::string tag = arg.is_required() ? "<" + name + ">" : "[" + name + "]";
  if (arg.is_trailing()) tag += "...";
  return tag;
}

// "-m, --message MESSAGE", the switches in bold and the value name in italics.
std::string switch_tag(const cmdline::Arg& arg) {
  std::string tag;
  if (arg.short_name() != 0) tag += bold(std::string{'-', arg.short_name()});
  if (!arg.long_name().empty()) {
    if (!tag.empty()) tag += ", ";
    tag += bold("--" + std::string(arg.long_name()));
  }
  if (!arg.is_flag()) tag += " " + italic(cmdline::value_placeholder(arg));
  return tag;
}

// The help text, if any, then the type and what happens when it is absent.
std::vector<std::string> argument_body(const cmdline::Arg& arg) {
  std::vector<std::string> body;
  if (!arg.help().empty()) body.push_back(escape_roff(arg.help()));
  std::string facts = "Type: " + type_prose(arg);
  if (const std::string absent = presence(arg); !absent.empty()) facts += "; " + absent;
  body.push_back(escape_roff(facts + "."));
  return body;
}

void write_arguments(std::string& out, const cmdline::Command& command) {
  bool any = false;
  for (const cmdline::Arg& arg : command.args()) {
    if (!arg.is_positional()) continue;
    if (!any) section(out, "ARGUMENTS");
    any = true;
    tagged(out, positional_tag(arg), argument_body(arg));
  }
}

void write_built_in(std::string& out, const cmdline::BuiltInSwitch& built_in) {
  tagged(out, bold(std::string{'-', built_in.short_name}) + ", " + bold("--" + std::string(built_in.long_name)),
         std::vector{escape_roff(std::string(built_in.description) + ".")});
}

void write_options(std::string& out, const cmdline::Command& command) {
  section(out, "OPTIONS");
  for (const cmdline::Arg& arg : command.args()) {
    if (!arg.is_positional()) tagged(out, switch_tag(arg), argument_body(arg));
  }
  // The switches that the parser gives every command, and the root its version.
  write_built_in(out, cmdline::help_switch);
  if (command.has_version()) write_built_in(out, cmdline::version_switch);
}

void write_notes(std::string& out, std::string_view title, std::span<const Note> notes) {
  section(out, title);
  for (const Note& note : notes) tagged(out, bold(note.term), std::vector{escape_roff(note.text)});
}

void write_exit_statuses(std::string& out) {
  section(out, "EXIT STATUS");
  for (const auto& [status, meaning] : app::exit_statuses) {
    tagged(out, bold(std::to_string(app::exit_code(status))), std::vector{escape_roff(meaning)});
  }
}

std::string page_reference(const DocumentedCommand& command) { return bold(command.page_name()) + "(1)"; }

// The title line, name, synopsis and description. `root` gives the version
// that every page names in its footer.
void write_heading(std::string& out, const DocumentedCommand& doc, const cmdline::Command& root,
                   std::string_view date) {
  const cmdline::Command& command = *doc.command;
  out += ".\\\" Generated from the grammar by vorn_gen; do not edit.\n";
  out += ".TH \"" + escape_roff(upper_case(doc.page_name())) + "\" 1 \"" + escape_roff(date) + "\" \"" +
         escape_roff(std::string(root.name()) + " " + std::string(root.version())) + "\" \"User Commands\"\n";
  // Texts hold paths, switches and code: no hyphenation, ragged right.
  out += ".nh\n.ad l\n";

  section(out, "NAME");
  out += escape_roff(doc.page_name()) + " \\- " + escape_roff(command.about()) + '\n';

  section(out, "SYNOPSIS");
  const std::string name = doc.display_name();
  // The usage line begins with the name, which the synopsis sets in bold.
  const std::string arguments = doc.usage().substr(name.size());
  out += bold(name) + (arguments.empty() ? "" : " " + escape_roff(arguments.substr(1))) + '\n';

  section(out, "DESCRIPTION");
  out += escape_roff(command.about()) + '\n';
  if (command.has_version()) {
    out += ".PP\n" + escape_roff("This page describes version " + std::string(command.version()) + ".") + '\n';
  }
}

void write_commands(std::string& out, std::span<const DocumentedCommand* const> children) {
  if (children.empty()) return;
  section(out, "COMMANDS");
  for (const DocumentedCommand* child : children) {
    tagged(out, bold(child->path.back()),
           std::vector{escape_roff(child->command->about()), "See " + page_reference(*child) + "."});
  }
}

void write_see_also(std::string& out, const DocumentedCommand* parent,
                    std::span<const DocumentedCommand* const> children) {
  std::string pages = parent != nullptr ? page_reference(*parent) : "";
  for (const DocumentedCommand* child : children) {
    if (!pages.empty()) pages += ",\n";
    pages += page_reference(*child);
  }
  if (pages.empty()) return;
  section(out, "SEE ALSO");
  out += pages + '\n';
}

std::string page(const DocumentedCommand& doc, std::span<const DocumentedCommand> all, const cmdline::Command& root,
                 std::string_view date) {
  std::vector<const DocumentedCommand*> children;
  const DocumentedCommand* parent = nullptr;
  for (const DocumentedCommand& other : all) {
    if (doc.is_parent_of(other)) children.push_back(&other);
    if (other.is_parent_of(doc)) parent = &other;
  }
  std::string out;
  write_heading(out, doc, root, date);
  write_commands(out, children);
  write_arguments(out, *doc.command);
  write_options(out, *doc.command);
  if (parent == nullptr) {
    write_exit_statuses(out);
    write_notes(out, "ENVIRONMENT", environment_variables);
  }
  write_see_also(out, parent, children);
  return out;
}

}  // namespace

std::vector<ManPage> man_pages(const cmdline::Command& root, std::string_view date) {
  const std::vector<DocumentedCommand> all = documented_commands(root);
  std::vector<ManPage> pages;
  pages.reserve(all.size());
  for (const DocumentedCommand& doc : all) {
    pages.push_back({doc.page_name() + ".1", page(doc, all, root, date)});
  }
  return pages;
}

}  // namespace vorn::gen
