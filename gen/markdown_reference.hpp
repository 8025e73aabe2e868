// The Markdown reference of a command tree (docs/commands.md).
#pragma once

#include <string>

#include "vorn/cmdline/command.hpp"

namespace vorn::gen {

// One section for `root` and for every command below it that help shows:
// its about text, usage line, its subcommands with their summaries, and a
// table of its arguments with their types, presence and help texts; then the
// front end's exit statuses, environment and examples. Every text is escaped
// so that it shows character for character.
std::string markdown_reference(const cmdline::Command& root);

}  // namespace vorn::gen
