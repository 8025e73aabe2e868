// The error value of a failed parse: a kind, a message and the usage line of
// the command it renders against.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cmdline/export.hpp"

namespace cmdline {

class Command;

enum class ErrorKind : std::uint8_t {
  ArgumentMissing,     // a required argument was not given
  NoSubcommand,        // a subcommand is required and none was given
  UnknownSubcommand,   // a word in subcommand position names no subcommand
  HelpOnEmpty,         // the command was given nothing; the message is its help
  HelpRequested,       // -h, --help or `help`; the message is the help text
  VersionRequested,    // -V or --version; the message is the version text
  BadValue,            // a value its type refuses (an empty path)
  BadText,             // a value that is not valid UTF-8 where text is expected
  BadNumber,           // a value that is not a number of the argument's type
  UnexpectedArgument,  // a plain word that fits no positional
  UnknownSwitch,       // a switch the command does not define
  MissingValue,        // an option without its value
  UnexpectedValue,     // a value attached to a flag (`--all=yes`)
  ArgumentConflict,    // a switch given twice, or two members of an exclusive group
};

// The kind's name as spelled in the enum ("ArgumentMissing").
CMDLINE_API std::string_view to_string(ErrorKind kind);

class CMDLINE_API ParseError {
 public:
  // An error that renders `message` unchanged. `tip`, when not empty, is a
  // suggestion shown on its own line ("a similar subcommand exists: 'send'").
  ParseError(ErrorKind kind, std::string message, std::string tip = {});

  // Makes the error render against `command`, called `command_path` in its
  // usage line ("vorn live start").
  ParseError& with_command(const Command& command, std::string_view command_path);

  ErrorKind kind() const { return kind_; }
  const std::string& message() const { return message_; }
  const std::string& tip() const { return tip_; }
  // "Usage: vorn send [OPTIONS] <TARGET> [FROM]", or empty when no command is attached.
  const std::string& usage() const { return usage_; }
  // True for help and version requests: the text is what the user asked for.
  bool is_request() const;

  // The text to show: the message alone (ending in a newline) for help,
  // version and help-on-empty; otherwise
  //   error: <message>\n\n[tip: <tip>\n\n][<usage>\n\n]For more information, try '--help'.\n
  std::string render() const;

 private:
  ErrorKind kind_;
  std::string message_;
  std::string tip_;
  std::string usage_;
};

}  // namespace cmdline
