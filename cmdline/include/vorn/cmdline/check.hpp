// A consistency check of a whole definition, for a program's tests: the
// parser trusts its definition and never checks it while parsing.
#pragma once

#include <string>
#include <vector>

#include "vorn/cmdline/command.hpp"
#include "vorn/cmdline/export.hpp"

namespace cmdline {

// Every structural fault of `root` and the commands below it, one readable
// line each ("prog live fork: argument id `id` used twice"), empty for a sound
// definition: subcommand names and aliases that clash or shadow the built-in
// `help`, argument ids and switches used twice or clashing with the built-in
// help and version switches, switches without a name, a trailing list that is
// not the last positional, a required positional after an optional one,
// groups naming unknown ids, and defaults that are ignored or that their type
// refuses.
VORN_CMDLINE_API std::vector<std::string> check_definition(const Command& root);

}  // namespace cmdline
