// The command line of `vorn`: parse an argument vector into the typed command
// model, or into a ParseError that the caller displays.
#pragma once

#include <expected>
#include <string>
#include <vector>

#include "cmdline/error.hpp"
#include "vorn/model.hpp"

namespace vorn::cli {

using cmdline::ErrorKind;
using cmdline::ParseError;
using cmdline::to_string;

// Parses `args` (argument zero first; it only names the program in messages)
// against the whole `vorn` grammar, built afresh for this call. Help and
// version requests and an empty command line come back as errors (kinds
// HelpRequested, VersionRequested, HelpOnEmpty) whose message is the text to
// show. Never prints, never ends the process; safe to call from any number of
// threads at once, and uses at most 16 KiB of the calling thread's stack.
std::expected<Cli, ParseError> parse_command_line(const std::vector<std::string>& args);

}  // namespace vorn::cli
