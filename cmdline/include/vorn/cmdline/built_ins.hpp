// What the parser gives commands of its own accord, whatever their
// definitions say: the `help` subcommand and the -h/--help and -V/--version
// switches. The matcher, help, completion and the definition check all read
// these entries, so a built-in's name or text is written here alone.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "vorn/cmdline/command.hpp"

namespace cmdline {

// What a built-in switch asks for.
enum class BuiltInAction : std::uint8_t {
  Help,     // the help of the command it is given to
  Version,  // "<name> <version>" of that command
};

// A switch the parser gives commands of its own accord.
struct BuiltInSwitch {
  BuiltInAction action;
  char short_name;
  std::string_view long_name;
  std::string_view description;  // as help lists it

  // Whether `word` gives this switch alone: "-h" or "--help".
  constexpr bool is_named_by(std::string_view word) const {
    if (word.size() == 2 && word[0] == '-' && word[1] == short_name) return true;
    return word.starts_with("--") && word.substr(2) == long_name;
  }
};

// The built-in switches in the order help lists them; the version switch comes last.
inline constexpr BuiltInSwitch built_in_switch_table[] = {
    {BuiltInAction::Help, 'h', "help", "Print help"},
    {BuiltInAction::Version, 'V', "version", "Print version"},
};
// `-h`/`--help`, on every command.
inline constexpr const BuiltInSwitch& help_switch = built_in_switch_table[0];
// `-V`/`--version`, on a command that has a version.
inline constexpr const BuiltInSwitch& version_switch = built_in_switch_table[1];

// The built-in switches of `command`, in the order help lists them.
inline std::span<const BuiltInSwitch> built_in_switches(const Command& command) {
  return std::span(built_in_switch_table).first(command.has_version() ? 2 : 1);
}

// The built-in switch of `command` called `--name`, or null.
inline const BuiltInSwitch* find_built_in_long(const Command& command, std::string_view name) {
  for (const BuiltInSwitch& built_in : built_in_switches(command)) {
    if (built_in.long_name == name) return &built_in;
  }
  return nullptr;
}

// The built-in switch of `command` called `-c`, or null.
inline const BuiltInSwitch* find_built_in_short(const Command& command, char name) {
  for (const BuiltInSwitch& built_in : built_in_switches(command)) {
    if (built_in.short_name == name) return &built_in;
  }
  return nullptr;
}

// The subcommand the parser gives every command that has subcommands and
// none called by its name (Command::offers_help_command): `help [COMMAND]...`
// shows the help of the command named by the words after it.
struct BuiltInCommand {
  std::string_view name;
  std::string_view about;
  std::string_view operand;       // how its usage and help show the words after it
  std::string_view operand_help;  // what help says of them
};
inline constexpr BuiltInCommand help_command{
    "help",
    "Print this message or the help of the given subcommand(s)",
    "[COMMAND]...",
    "Print help for the subcommand(s)",
};

}  // namespace cmdline
