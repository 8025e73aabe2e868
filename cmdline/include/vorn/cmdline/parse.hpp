// Matching an argument vector against a command definition.
#pragma once

#include <expected>
#include <span>
#include <string>
#include <string_view>

#include "vorn/cmdline/arena_resource.hpp"
#include "vorn/cmdline/command.hpp"
#include "vorn/cmdline/error.hpp"
#include "vorn/cmdline/export.hpp"
#include "vorn/cmdline/matches.hpp"
#include "vorn/cmdline/program_name.hpp"

namespace cmdline {

// Matches `args` (argument zero first; it only names the program) against
// `root`. Returns the Matches tree, whose ids and names view `root`, or the
// first error met, rendered against the command being parsed when it arose.
// Help and version requests and help-on-empty are errors too. Never prints.
VORN_CMDLINE_API std::expected<Matches, ParseError> parse(
    const Command& root, std::span<const std::string> args,
    std::pmr::memory_resource* memory = std::pmr::get_default_resource());

}  // namespace cmdline
