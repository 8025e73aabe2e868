// The grammar's definition behind parse_command_line, for tools built on it
// (completion generators, document generators, benchmarks, tests). The
// conversion of a match result into the model is declared in cli.hpp.
#pragma once

#include "vorn/cmdline/command.hpp"
#include "vorn/cmdline/definition.hpp"
#include "vorn/export.hpp"

namespace vorn::cli {

// The root command `vorn` with all its subcommands and arguments, built
// afresh in `arena` on every call; it lives as long as the arena.
VORN_CLI_API cmdline::Command build_command(cmdline::Arena& arena);

// The same root command, built afresh in an arena of its own that the
// returned value owns: for tools that keep or walk the definition.
VORN_CLI_API cmdline::Definition build_command();

}  // namespace vorn::cli
