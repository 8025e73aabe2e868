#include "man_pages.hpp"

#include <cctype>
#include <span>

#include "argument_facts.hpp"
#include "documented_commands.hpp"
#include "examples.hpp"
#include "exit_status.hpp"
#include "front_end_notes.hpp"
#include "passage.hpp"
#include "roff_text.hpp"
#include "vorn/cmdline/escape.hpp"
#include "vorn/cmdline/help.hpp"
#include "vorn/cmdline/summary.hpp"

namespace vorn::gen {
namespace {

std::string bold(std::string_view text) { return "\\fB" + escape_roff(text) + "\\fR"; }
std::string italic(std::string_view text) { return "\\fI" + escape_roff(text) + "\\fR"; }

std::string upper_case(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// A label or usage as help writes it ("-m, --message <MESSAGE>", "[MODE]...",
// "[OPTIONS] <ID> <COMMAND>"), with the switches in bold and the placeholder
// names in italics inside their brackets, so that a value to give reads the
// same in every section of every page. It never starts a line.
std::string styled(std::string_view text) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    const char c = text[pos];
    const bool word_start = pos == 0 || text[pos - 1] == ' ';
    const std::size_t close = c == '<' ? text.find('>', pos) : c == '[' ? text.find(']', pos) : std::string_view::npos;
    if (close != std::string_view::npos) {
      out += c + italic(text.substr(pos + 1, close - pos - 1)) + text[close];
      pos = close + 1;
    } else if (c == '-' && word_start) {
      const std::size_t end = std::min(text.find_first_of(", ", pos), text.size());
      out += bold(text.substr(pos, end - pos));
      pos = end;
    } else {
      // Spaces, commas and the dots of "..." between the parts.
      out += c == '.' || c == ' ' || c == ',' ? std::string(1, c) : escape_roff(text.substr(pos, 1));
      ++pos;
    }
  }
  return out;
}

// Writes a line of running text (already roff) as source lines of at most
// 80 bytes, broken at spaces, which roff fills back into one paragraph; a
// word longer than that keeps a line of its own. A line that now starts with
// what roff would read as a request or a break is escaped as it starts.
void text_lines(std::string& out, std::string_view text) {
  constexpr std::size_t most = 80;
  while (!text.empty()) {
    std::size_t end = text.size();
    if (end > most) {
      end = text.rfind(' ', most);
      if (end == std::string_view::npos || end == 0) end = std::min(text.find(' ', most), text.size());
    }
    cmdline::append_wrapped_line(out, text.substr(0, end), cmdline::EscapeTarget::Roff);
    out += '\n';
    text.remove_prefix(std::min(end + 1, text.size()));
  }
}

// `passage` with its running text escaped as running roff text (names in
// code style) and its literal lines character for character.
Passage in_roff(const Passage& passage) {
  Passage roff;
  for (const TextPart& part : passage) {
    roff.push_back({part.kind, part.kind == TextPart::Kind::Literal ? escape_roff(part.text) : roff_text(part.text)});
  }
  return roff;
}

// Where parts are written: in a paragraph of a section, or in the body of a
// tagged paragraph, whose indent the text after a literal line must keep.
enum class Indent { Section, Tagged };

// Writes `parts` (already roff), each from a line of its own: running text
// filled, a literal line unfilled (.EX) and indented, so that a command is
// never broken. .EE turns hyphenation back on, which the page keeps off.
void write_parts(std::string& out, std::span<const TextPart> parts, Indent indent) {
  bool at_body_indent = false;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].kind == TextPart::Kind::Literal) {
      // The first .RS in a tagged paragraph sets the margin at its body's
      // indent, which the text after the block then keeps.
      if (indent == Indent::Tagged && !at_body_indent) out += ".RS\n";
      at_body_indent = at_body_indent || indent == Indent::Tagged;
      out += ".RS 4\n.EX\n" + parts[i].text + "\n.EE\n.nh\n.RE\n";
      continue;
    }
    if (i > 0 && parts[i - 1].kind == TextPart::Kind::Running) out += ".br\n";
    text_lines(out, parts[i].text);
  }
  if (at_body_indent) out += ".RE\n";
}

// A tagged paragraph: the tag on its own line (already roff), then the body
// (already roff).
void tagged(std::string& out, std::string_view tag, const Passage& body) {
  out += ".TP\n";
  out += tag;
  out += '\n';
  write_parts(out, body, Indent::Tagged);
}

void section(std::string& out, std::string_view title) {
  out += ".SH ";
  out += title;
  out += '\n';
}

// Paragraphs (already roff) under a section title; nothing when there are none.
void paragraphs(std::string& out, std::string_view title, std::span<const Passage> texts) {
  if (texts.empty()) return;
  section(out, title);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out += ".PP\n";
    write_parts(out, texts[i], Indent::Section);
  }
}

// The help text, if any, then for a value its type and what happens when it
// is absent.
Passage argument_body(const cmdline::Arg& arg) {
  Passage body;
  if (!arg.help().empty()) body.push_back(running(roff_text(arg.help())));
  if (const std::string type = type_prose(arg); !type.empty()) {
    body.push_back(running(escape_roff("Type: " + type + "; " + presence(arg) + ".")));
  }
  return body;
}

void write_arguments(std::string& out, const cmdline::Command& command) {
  bool any = false;
  for (const cmdline::Arg& arg : command.args()) {
    if (!arg.is_positional()) continue;
    if (!any) section(out, "ARGUMENTS");
    any = true;
    tagged(out, styled(cmdline::argument_label(arg)), argument_body(arg));
  }
}

void write_built_in(std::string& out, const cmdline::BuiltInSwitch& built_in) {
  tagged(out,
         styled("-" + std::string(1, built_in.short_name) + ", --" + std::string(built_in.long_name)),
         Passage{running(roff_text(std::string(built_in.description) + "."))});
}

void write_options(std::string& out, const cmdline::Command& command) {
  section(out, "OPTIONS");
  for (const cmdline::Arg& arg : command.args()) {
    if (!arg.is_positional()) tagged(out, styled(cmdline::argument_label(arg)), argument_body(arg));
  }
  // The switches that the parser gives every command, and the root its version.
  for (const cmdline::BuiltInSwitch& built_in : cmdline::built_in_switches(command)) write_built_in(out, built_in);
}

void write_notes(std::string& out, std::string_view title, std::span<const Note> notes) {
  section(out, title);
  for (const Note& note : notes) tagged(out, bold(note.term), in_roff(note.text));
}

void write_examples(std::string& out) {
  section(out, "EXAMPLES");
  for (const Example& example : examples) {
    tagged(out, bold(example.command_line), Passage{running(roff_text(example.meaning))});
  }
}

void write_exit_statuses(std::string& out) {
  section(out, "EXIT STATUS");
  for (const auto& [status, meaning] : app::exit_statuses) {
    tagged(out, bold(std::to_string(app::exit_code(status))), Passage{running(roff_text(meaning))});
  }
}

std::string page_reference(const DocumentedCommand& command) { return bold(command.page_name()) + "(1)"; }

// What the description says: on the root's page what this program does with
// a command line, then the whole about text where the summary on the NAME
// line leaves some of it out, what the command does when given no
// subcommand, and the version the page describes.
std::vector<Passage> description(const DocumentedCommand& doc) {
  const cmdline::Command& command = *doc.command;
  const std::string name = doc.display_name();
  std::vector<Passage> texts;
  if (doc.path.size() == 1) texts.push_back(in_roff(what_the_program_does()));
  const std::string about(command.about());
  if (const std::string summary = cmdline::summary(about); about != summary && about != summary + ".") {
    texts.push_back({running(roff_text(about))});
  }
  if (!command.subcommands().empty()) {
    std::string settings;
    if (command.is_subcommand_required()) settings = bold(name) + " requires one of the commands below.";
    if (command.shows_help_when_empty()) {
      if (!settings.empty()) settings += ' ';
      settings += "Given nothing, " + bold(name) + " shows its help and refuses the command line.";
    }
    if (!settings.empty()) texts.push_back({running(settings)});
  }
  if (command.has_version()) {
    texts.push_back({running(escape_roff("This page describes version " + std::string(command.version()) + "."))});
  }
  return texts;
}

// The title line, name, synopsis and description. `root` gives the version
// that every page names in its footer.
void write_heading(std::string& out, const DocumentedCommand& doc, const cmdline::Command& root,
                   std::string_view date) {
  const cmdline::Command& command = *doc.command;
  out += ".\\\" Generated from the grammar by vorn_gen; do not edit.\n";
  // The date stays as written (YYYY-MM-DD), which is how man readers parse it.
  out += ".TH \"" + escape_roff(upper_case(doc.page_name())) + "\" 1 \"" + std::string(date) + "\" \"" +
         escape_roff(std::string(root.name()) + " " + std::string(root.version())) + "\" \"User Commands\"\n";
  // Texts hold paths, switches and code: no hyphenation, ragged right.
  out += ".nh\n.ad l\n";

  section(out, "NAME");
  text_lines(out, escape_roff(doc.page_name()) + " \\- " + escape_roff(cmdline::summary(command.about())));

  section(out, "SYNOPSIS");
  const std::string name = doc.display_name();
  // The usage line begins with the name, which the synopsis sets in bold.
  const std::string arguments = doc.usage().substr(name.size());
  out += bold(name) + (arguments.empty() ? "" : " " + styled(arguments.substr(1))) + '\n';

  paragraphs(out, "DESCRIPTION", description(doc));
}

// The subcommands as help lists them, the parser's own `help` last.
void write_commands(std::string& out, const DocumentedCommand& doc,
                    std::span<const DocumentedCommand* const> children) {
  if (children.empty()) return;
  section(out, "COMMANDS");
  for (const DocumentedCommand* child : children) {
    tagged(out, bold(child->path.back()),
           Passage{running(roff_text(cmdline::summary(child->command->about()))),
                   running("See " + page_reference(*child) + ".")});
  }
  if (const auto help = doc.help_command()) {
    const std::string arguments = help->arguments.empty() ? "" : " " + styled(help->arguments);
    tagged(out, bold(help->name) + arguments, Passage{running(roff_text(cmdline::summary(help->about)))});
  }
}

// The pages one step away: the root's, the parent's, the siblings' and the
// children's, in the order of the tree.
void write_see_also(std::string& out, const DocumentedCommand& doc, std::span<const DocumentedCommand> all) {
  std::string pages;
  for (const DocumentedCommand& other : all) {
    const bool root = other.path.size() == 1;
    if (&other == &doc || !(root || other.is_parent_of(doc) || doc.is_parent_of(other) || doc.is_sibling_of(other))) {
      continue;
    }
    if (!pages.empty()) pages += ",\n";
    pages += page_reference(other);
  }
  if (pages.empty()) return;
  section(out, "SEE ALSO");
  out += pages + '\n';
}

std::string page(const DocumentedCommand& doc, std::span<const DocumentedCommand> all, const cmdline::Command& root,
                 std::string_view date) {
  std::vector<const DocumentedCommand*> children;
  for (const DocumentedCommand& other : all) {
    if (doc.is_parent_of(other)) children.push_back(&other);
  }
  const bool is_root = doc.path.size() == 1;
  std::string out;
  write_heading(out, doc, root, date);
  write_commands(out, doc, children);
  write_arguments(out, *doc.command);
  write_options(out, *doc.command);
  write_exit_statuses(out);
  if (is_root) {
    write_notes(out, "ENVIRONMENT", environment_variables());
    write_examples(out);
  }
  write_see_also(out, doc, all);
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
