// The pieces behind parse_command_line, for tools built on the grammar
// (completion generators, benchmarks, tests): the definition and the
// conversion of a match result into the model.
#pragma once

#include <expected>

#include "vorn/cmdline/command.hpp"
#include "vorn/cmdline/definition.hpp"
#include "vorn/cmdline/error.hpp"
#include "vorn/cmdline/matches.hpp"
#include "vorn/export.hpp"
#include "vorn/model.hpp"

namespace vorn::cli {

// The root command `vorn` with all its subcommands and arguments, built
// afresh in `arena` on every call; it lives as long as the arena.
VORN_CLI_API cmdline::Command build_command(cmdline::Arena& arena);

// The same root command, built afresh in an arena of its own that the
// returned value owns: for tools that keep or walk the definition.
VORN_CLI_API cmdline::Definition build_command();

// Conversion of a match result into the model: `from_matches<Cli>`,
// `from_matches<Commands>` and `from_matches<LiveCommands>`, each moving the
// values out of `matches`. They fail with ArgumentMissing, NoSubcommand or
// UnknownSubcommand when `matches` does not fit the model.
template <class T>
std::expected<T, cmdline::ParseError> from_matches(cmdline::Matches& matches);

template <>
VORN_CLI_API std::expected<Cli, cmdline::ParseError> from_matches<Cli>(cmdline::Matches& matches);
template <>
VORN_CLI_API std::expected<Commands, cmdline::ParseError> from_matches<Commands>(cmdline::Matches& matches);
template <>
VORN_CLI_API std::expected<LiveCommands, cmdline::ParseError> from_matches<LiveCommands>(cmdline::Matches& matches);

}  // namespace vorn::cli
