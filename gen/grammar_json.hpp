// The machine-readable description of a command tree (grammar.json).
#pragma once

#include <string>

#include "vorn/cmdline/command.hpp"

namespace vorn::gen {

// The version of the layout below, which gen/grammar.schema.json describes;
// raised whenever a key is added, renamed, removed or changes its meaning (the
// schema admits no key it does not name, so an added key is a new layout too).
inline constexpr int grammar_schema_version = 2;

// `root` and every command below it, hidden ones included and marked, as one
// JSON object: schema_version (root only), name, version (root only), about,
// hidden, subcommand_required, help_when_empty, aliases (each with its name
// and whether it is hidden), args and subcommands; each argument with id, positional, long,
// short, value_name, type, required, default, trailing and help, in
// declaration order. Absent texts are null. The parser's built-in help and
// version switches and its `help` subcommand are not part of the tree, so
// they are not listed.
std::string grammar_json(const cmdline::Command& root);

}  // namespace vorn::gen
