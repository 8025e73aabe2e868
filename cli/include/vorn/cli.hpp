// The command line of `vorn`: parse an argument vector into the typed command
// model, or into a ParseError that the caller displays, write a command back
// as an argument vector, and convert a match result into the model.
#pragma once

#include <cstddef>
#include <expected>
#include <string>
#include <vector>

#include "vorn/cmdline/error.hpp"
#include "vorn/export.hpp"
#include "vorn/model.hpp"

namespace cmdline {
class Matches;
}  // namespace cmdline

namespace vorn::cli {

using cmdline::ErrorKind;
using cmdline::ParseError;
using cmdline::to_string;

// The most bytes of its calling thread's stack that an optimised build of
// parse_command_line uses, whatever the command line.
inline constexpr std::size_t parse_stack_bytes = 16 * 1024;

// Parses `args` (argument zero first; it only names the program in messages)
// against the whole `vorn` grammar, built afresh for this call. Help and
// version requests and an empty command line come back as errors (kinds
// HelpRequested, VersionRequested, HelpOnEmpty) whose message is the text to
// show. Never prints, never ends the process; safe to call from any number of
// threads at once. An optimised build uses at most parse_stack_bytes of the
// calling thread's stack, most of it an arena for the definition that spills
// to the heap; an unoptimised one takes about 2 KiB more.
VORN_CLI_API std::expected<Cli, ParseError> parse_command_line(const std::vector<std::string>& args);

// The canonical argument vector of `command`, argument zero "vorn" first, that
// parse_command_line turns back into an equal value. Each level writes its
// options first (`--name=value`, a flag as `--name` when true), then its
// positionals, after a `--` when one would otherwise read as a switch. Every
// value the model holds is written, defaults included; a false flag, an
// absent optional and an empty list are left out. Fails when no process argument can carry a
// value: an empty path (BadValue) or text that is not valid UTF-8 (BadText)
// with the error the parse gives for it, and BadValue for a NUL byte in any
// text or path.
VORN_CLI_API std::expected<std::vector<std::string>, ParseError> to_args(const Commands& command);

// Conversion of a match result (of the definition that build_command in
// grammar.hpp gives) into the model: `from_matches<Cli>`,
// `from_matches<Commands>` and `from_matches<LiveCommands>`, each moving the
// values out of `matches`. They fail with ArgumentMissing, NoSubcommand or
// UnknownSubcommand when `matches` does not fit the model.
template <class T>
std::expected<T, ParseError> from_matches(cmdline::Matches& matches);

template <>
VORN_CLI_API std::expected<Cli, ParseError> from_matches<Cli>(cmdline::Matches& matches);
template <>
VORN_CLI_API std::expected<Commands, ParseError> from_matches<Commands>(cmdline::Matches& matches);
template <>
VORN_CLI_API std::expected<LiveCommands, ParseError> from_matches<LiveCommands>(cmdline::Matches& matches);

}  // namespace vorn::cli
