// How help, usage and error messages name arguments.
#pragma once

#include <string>
#include <string_view>

#include "vorn/cmdline/command.hpp"

namespace cmdline::detail {

// How a message names the argument: "--timeout <TIMEOUT>", "--all", "-m <M>", "<ID>".
std::string arg_display(const Arg& arg);

// The switch as a user types it: "--timeout", or "-c" when it has no long name.
std::string switch_name(const Arg& arg);

// The positional as usage shows it: "<ID>", "[MODE]", "[MESSAGE]...", "<FILE>...".
std::string positional_usage(const Arg& arg);

}  // namespace cmdline::detail
