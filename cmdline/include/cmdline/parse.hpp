// Matching an argument vector against a command definition.
#pragma once

#include <expected>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>

#include "cmdline/command.hpp"
#include "cmdline/error.hpp"
#include "cmdline/export.hpp"
#include "cmdline/matches.hpp"

namespace cmdline {

// Matches `args` (argument zero first; it only names the program) against
// `root`. Returns the Matches tree, whose ids and names view `root`, or the
// first error met, rendered against the command being parsed when it arose.
// Help and version requests and help-on-empty are errors too. Never prints.
CMDLINE_API std::expected<Matches, ParseError> parse(
    const Command& root, std::span<const std::string> args,
    std::pmr::memory_resource* memory = std::pmr::get_default_resource());

// The name shown for the program: the last path component of `argv0` when it
// is valid UTF-8 and has one, else `fallback`.
CMDLINE_API std::string_view program_name(std::string_view argv0, std::string_view fallback);

}  // namespace cmdline
