// Help, usage and version texts of a command.
#pragma once

#include <string>
#include <string_view>

#include "cmdline/command.hpp"
#include "cmdline/export.hpp"

namespace cmdline {

// The full help of `command`, called `command_path` ("vorn live"): about
// text, usage line, visible subcommands, positionals and options. Ends in a
// newline.
CMDLINE_API std::string render_help(const Command& command, std::string_view command_path);

// "Usage: <command_path> [OPTIONS] <TARGET> [FROM]" (no newline).
CMDLINE_API std::string render_usage(const Command& command, std::string_view command_path);

// "<name> <version>\n".
CMDLINE_API std::string render_version(const Command& command);

}  // namespace cmdline
