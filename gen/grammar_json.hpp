// The machine-readable description of a command tree (grammar.json).
#pragma once

#include <string>

#include "vorn/cmdline/command.hpp"

namespace vorn::gen {

// `root` and every command below it, hidden ones included and marked, as one
// JSON object: name, version (root only), about, hidden, aliases, args and
// subcommands; each argument with id, positional, long, short, value_name,
// type, required, default, trailing and help, in declaration order. Absent
// texts are null. The parser's built-in help and version switches and its
// `help` subcommand are not part of the tree, so they are not listed.
std::string grammar_json(const cmdline::Command& root);

}  // namespace vorn::gen
