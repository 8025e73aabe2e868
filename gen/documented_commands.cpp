/*
 * Flattens a command tree into a list by recursion, then answers questions about names and kinship
 * from each entry's path alone, without going back to the tree. Entries keep pointers to the
 * commands, so the tree must outlive the list.
 */
#include "documented_commands.hpp"

#include <algorithm>
#include <ranges>

#include "vorn/cmdline/help.hpp"

namespace vorn::gen {
namespace {

std::string joined(const std::vector<std::string_view>& words, char separator) {
  std::string out;
  for (const std::string_view word : words) {
    if (!out.empty()) out += separator;
    out += word;
  }
  return out;
}

// Each call extends its own copy of `path`, so one subcommand's name never leaks into the next
// one's path. Hiding is tested on children only, so the root is listed even if hidden.
void collect(const cmdline::Command& command, std::vector<std::string_view> path,
             std::vector<DocumentedCommand>& out) {
  path.push_back(command.name());
  out.push_back({&command, path});
  for (const cmdline::Command& sub : command.subcommands()) {
    if (!sub.is_hidden()) collect(sub, path, out);
  }
}

}  // namespace

std::string DocumentedCommand::display_name() const { return joined(path, ' '); }

std::string DocumentedCommand::page_name() const { return joined(path, '-'); }

std::string DocumentedCommand::usage() const {
  constexpr std::string_view label = "Usage: ";
  std::string line = cmdline::render_usage(*command, display_name());
  if (line.starts_with(label)) line.erase(0, label.size());
  return line;
}

std::optional<BuiltInHelpCommand> DocumentedCommand::help_command() const {
  if (!command->offers_help_command()) return std::nullopt;
  return BuiltInHelpCommand{std::string(cmdline::help_command.name), std::string(cmdline::help_command.operand),
                            std::string(cmdline::help_command.about)};
}

// The length test comes first: {"vorn", "live"} is a parent of {"vorn", "live", "fork"}, but not
// of anything two levels down.
bool DocumentedCommand::is_parent_of(const DocumentedCommand& other) const {
  return other.path.size() == path.size() + 1 && std::ranges::equal(path, other.path | std::views::take(path.size()));
}

// Requiring more than one word keeps `size() - 1` a real parent prefix; the differing last word
// excludes the command itself.
bool DocumentedCommand::is_sibling_of(const DocumentedCommand& other) const {
  return other.path.size() == path.size() && path.size() > 1 && other.path.back() != path.back() &&
         std::ranges::equal(path | std::views::take(path.size() - 1), other.path | std::views::take(path.size() - 1));
}

std::vector<DocumentedCommand> documented_commands(const cmdline::Command& root) {
  std::vector<DocumentedCommand> out;
  collect(root, {}, out);
  return out;
}

}  // namespace vorn::gen
