/*
 * Renders a command's usage, help and version as plain text. render_help puts the about text
 * first, then the line from render_usage, then up to three sections. For each section it gathers
 * rows in one shared vector and hands them to write_section, which aligns them and leaves out a
 * section that has none. Lines are not wrapped.
 */
#include "cmdline/help.hpp"

#include <algorithm>
#include <span>
#include <vector>

#include "display.hpp"

namespace cmdline {
namespace detail {

std::string value_name(const Arg& arg) {
  if (!arg.value_name().empty()) return std::string(arg.value_name());
  std::string name(arg.id());
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return name;
}

std::string arg_display(const Arg& arg) {
  if (arg.is_positional()) return '<' + value_name(arg) + '>';
  std::string out = !arg.long_name().empty() ? "--" + std::string(arg.long_name())
                                             : std::string{'-', arg.short_name()};
  if (!arg.is_flag()) out += " <" + value_name(arg) + '>';
  return out;
}

std::string positional_usage(const Arg& arg) {
  // With the value name FILES, a required trailing argument shows as `<FILES>...` and an optional
  // one as `[FILES]...`.
  std::string out = arg.is_required() ? '<' + value_name(arg) + '>' : '[' + value_name(arg) + ']';
  if (arg.is_trailing()) out += "...";
  return out;
}

}  // namespace detail

namespace {

struct Row {
  std::string left;
  std::string right;
};

// "  left  right" rows with the right column aligned two spaces after the
// widest left column; a row without a right part ends at its left part.
void write_section(std::string& out, std::string_view title, std::span<const Row> rows) {
  if (rows.empty()) return;
  std::size_t width = 0;
  for (const Row& row : rows) width = std::max(width, row.left.size());
  out += '\n';
  out += title;
  out += ":\n";
  for (const Row& row : rows) {
    out += "  ";
    out += row.left;
    if (!row.right.empty()) {
      // `width` is the largest left size, so the subtraction cannot wrap around. With `-V,
      // --version` (13) as the widest, `-h, --help` (10) gets 13 - 10 + 2 = 5 spaces.
      out.append(width - row.left.size() + 2, ' ');
      out += row.right;
    }
    out += '\n';
  }
}

// The help text beside an argument, followed by its default when it has one.
std::string describe(const Arg& arg) {
  std::string text(arg.help());
  if (arg.has_default()) {
    // The space only separates; without help text the result starts at the bracket.
    if (!text.empty()) text += ' ';
    text += "[default: ";
    text += arg.default_value();
    text += ']';
  }
  return text;
}

std::string switch_column(const Arg& arg) {
  std::string out;
  if (arg.short_name() != 0) {
    out += '-';
    out += arg.short_name();
    if (!arg.long_name().empty()) out += ", ";
  } else {
    // Four spaces take the place of `-x, `, so that long names line up whether or not a short one
    // precedes them.
    out += "    ";
  }
  if (!arg.long_name().empty()) {
    out += "--";
    out += arg.long_name();
  }
  if (!arg.is_flag()) out += " <" + detail::value_name(arg) + '>';
  return out;
}

}  // namespace

std::string render_usage(const Command& command, std::string_view command_path) {
  std::string out = "Usage: ";
  out += command_path;
  const auto args = command.args();
  // Only declared switches count here; the built-in help and version rows do not bring in
  // `[OPTIONS]`.
  if (std::ranges::any_of(args, [](const Arg& arg) { return !arg.is_positional(); })) out += " [OPTIONS]";
  for (const Arg& arg : args) {
    if (arg.is_positional()) out += ' ' + detail::positional_usage(arg);
  }
  // A required subcommand is shown even when none is declared. Otherwise the brackets appear if
  // there are any subcommands, hidden ones included.
  if (command.is_subcommand_required()) {
    out += " <COMMAND>";
  } else if (!command.subcommands().empty()) {
    out += " [COMMAND]";
  }
  return out;
}

std::string render_help(const Command& command, std::string_view command_path) {
  std::string out;
  if (!command.about().empty()) {
    out += command.about();
    out += "\n\n";
  }
  out += render_usage(command, command_path);
  out += '\n';

  std::vector<Row> rows;
  if (!command.subcommands().empty()) {
    for (const Command& sub : command.subcommands()) {
      if (!sub.is_hidden()) rows.push_back({std::string(sub.name()), std::string(sub.about())});
    }
    // The help row depends on the outer test too: a command without subcommands never lists it.
    if (command.offers_help_command()) rows.push_back({"help", std::string(detail::help_command_about)});
  }
  write_section(out, "Commands", rows);

  // Without this, the command rows would show again under Arguments.
  rows.clear();
  for (const Arg& arg : command.args()) {
    if (arg.is_positional()) rows.push_back({detail::positional_usage(arg), describe(arg)});
  }
  write_section(out, "Arguments", rows);

  rows.clear();
  for (const Arg& arg : command.args()) {
    if (!arg.is_positional()) rows.push_back({switch_column(arg), describe(arg)});
  }
  // Added unconditionally, after the declared switches, so the Options section is never empty.
  rows.push_back({"-h, --help", "Print help"});
  if (command.has_version()) rows.push_back({"-V, --version", "Print version"});
  write_section(out, "Options", rows);
  return out;
}

std::string render_version(const Command& command) {
  std::string out(command.name());
  out += ' ';
  out += command.version();
  out += '\n';
  return out;
}

namespace detail {

// `parent_path` is the path of the command that offers `help`, without the word `help` itself,
// which is added here.
std::string render_help_command_help(std::string_view parent_path) {
  std::string out(help_command_about);
  out += "\n\nUsage: ";
  out += parent_path;
  out += " help [COMMAND]...\n";
  const Row rows[] = {{"[COMMAND]...", "Print help for the subcommand(s)"}};
  write_section(out, "Arguments", rows);
  return out;
}

}  // namespace detail
}  // namespace cmdline
