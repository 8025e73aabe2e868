// Help, usage and version texts of a command: the help as data, and its
// layout at a width.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "vorn/cmdline/built_ins.hpp"
#include "vorn/cmdline/command.hpp"
#include "vorn/cmdline/export.hpp"
#include "vorn/cmdline/style.hpp"

namespace cmdline {

// One entry of a help section: what to type, and what it does.
struct HelpRow {
  StyledText name;          // "send", "<ID>", "-m, --message <MESSAGE>"; names to type are Literal
  std::string description;  // empty when the entry has none

  bool operator==(const HelpRow&) const = default;
};

struct HelpSection {
  std::string title;  // "Commands", "Arguments" or "Options"
  std::vector<HelpRow> rows;

  bool operator==(const HelpSection&) const = default;
};

// A command's help before it is laid out.
struct HelpPage {
  std::string about;                  // empty when the command has none
  StyledText usage;                   // the usage line, "Usage:" marked as a heading
  std::vector<HelpSection> sections;  // in order; a section without rows is left out

  bool operator==(const HelpPage&) const = default;
};

// The name help shows for an argument's value: its value name, or its id in
// upper case.
VORN_CMDLINE_API std::string value_placeholder(const Arg& arg);

// The argument as help lists it: "<ID>", "[MODE]", "[MESSAGE]...", "--all",
// "-m, --message <MESSAGE>".
VORN_CMDLINE_API std::string argument_label(const Arg& arg);

// The help of `command`, called `command_path` ("vorn live"): about text,
// usage line, visible subcommands, positionals and options.
VORN_CMDLINE_API HelpPage help_page(const Command& command, std::string_view command_path);

// The help of the built-in `help` subcommand of the command called `parent_path`.
VORN_CMDLINE_API HelpPage help_command_page(std::string_view parent_path);

// `page` laid out in lines of at most `width` columns, each ending in a
// newline; 0 means no wrapping. Descriptions wrap under their column, or
// move to indented lines of their own below the name when the names leave
// them too little room. Words are never split or changed, whatever the width:
// a word longer than a line has a line of its own.
VORN_CMDLINE_API StyledText layout_help(const HelpPage& page, std::size_t width);

// The help of `command` as plain text without wrapping. Ends in a newline.
VORN_CMDLINE_API std::string render_help(const Command& command, std::string_view command_path);

// "Usage: <command_path> [OPTIONS] <TARGET> [FROM]" (no newline). A command
// needs a subcommand, shown as <COMMAND>, when it requires one, or when it
// shows its help if given nothing and has no arguments of its own.
VORN_CMDLINE_API StyledText usage_line(const Command& command, std::string_view command_path);
VORN_CMDLINE_API std::string render_usage(const Command& command, std::string_view command_path);

// "<name> <version>\n".
VORN_CMDLINE_API std::string render_version(const Command& command);

}  // namespace cmdline
