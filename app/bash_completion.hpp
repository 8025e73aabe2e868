// A bash completion script generated from a command definition.
#pragma once

#include <expected>
#include <string>

#include "cmdline/command.hpp"

namespace vorn::app {

// The script that completes the program `root.name()` in bash. It walks the
// words before the cursor through the command tree (hidden subcommands and
// hidden aliases are recognised there) and offers at the cursor: the visible
// subcommands and `help` where a subcommand may stand, else the long switches
// of the command reached plus -h/--help (and -V/--version where the command
// has a version), file names for the value of a path option, and nothing
// where only a free value fits. Hidden names are never offered. Fails with a
// message when a name is not made of letters, digits, '-' and '_' (it could
// not be written into the script safely).
std::expected<std::string, std::string> bash_completion_script(const cmdline::Command& root);

}  // namespace vorn::app
