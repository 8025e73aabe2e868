// The commands that the man pages and the Markdown reference document, and
// how they name them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vorn/cmdline/command.hpp"

namespace vorn::gen {

// The subcommand that the parser gives a command with subcommands, which
// prints their help.
struct BuiltInHelpCommand {
  std::string name;       // "help"
  std::string arguments;  // "[COMMAND]..."
  std::string about;
};

struct DocumentedCommand {
  const cmdline::Command* command;
  std::vector<std::string_view> path;  // {"vorn", "live", "fork"}

  // "vorn live fork", as usage lines name it.
  std::string display_name() const;
  // "vorn-live-fork", the name of its man page.
  std::string page_name() const;
  // The usage line as help shows it, without its "Usage: " label.
  std::string usage() const;
  // Its built-in help subcommand, if the parser gives it one.
  std::optional<BuiltInHelpCommand> help_command() const;
  // Whether `other` is a subcommand of this one.
  bool is_parent_of(const DocumentedCommand& other) const;
  // Whether `other` is another subcommand of this one's parent.
  bool is_sibling_of(const DocumentedCommand& other) const;
};

// `root` and every command below it that help shows, depth first in
// attachment order; a hidden command is left out with everything below it.
std::vector<DocumentedCommand> documented_commands(const cmdline::Command& root);

}  // namespace vorn::gen
