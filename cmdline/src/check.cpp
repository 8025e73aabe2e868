/*
 * Walks a command tree and gathers, as readable messages, the rules its definition breaks. Each
 * command goes through the same series of checks before its subcommands do, and all of them append
 * to one list, so a problem does not hide those found later. Names are compared within a single
 * command only, which lets a subcommand reuse its parent's ids and switches. An empty list means
 * that no check found a problem.
 */
#include "vorn/cmdline/check.hpp"

#include <algorithm>
#include <ranges>
#include <set>
#include <string_view>

#include "vorn/cmdline/built_ins.hpp"
#include "value_check.hpp"

namespace cmdline {
namespace {

using Problems = std::vector<std::string>;

std::string quoted(std::string_view text) { return "`" + std::string(text) + "`"; }

// Records `name` as used at this level; a second use is a problem.
template <class Name>
void claim(std::set<Name>& used, Name name, const std::string& what, const std::string& path, Problems& problems) {
  // The insert fails when the name is already in the set, so a name used three times is reported
  // twice.
  if (!used.insert(name).second) problems.push_back(path + ": " + what + " used twice");
}

void check_subcommand_words(const Command& command, const std::string& path, Problems& problems) {
  std::set<std::string_view> used;
  for (const Command& sub : command.subcommands()) {
    claim(used, sub.name(), "subcommand word " + quoted(sub.name()), path, problems);
    for (std::string_view alias : sub.aliases()) claim(used, alias, "subcommand word " + quoted(alias), path, problems);
  }
  // Names and aliases are both in the set by now. A match matters because offers_help_command then
  // turns false and the command loses its built-in help word.
  if (used.contains(help_command.name)) {
    problems.push_back(path + ": a subcommand word shadows the built-in " + quoted(help_command.name));
  }
}

// Ids, and switches against each other and against the built-in ones.
void check_switches(const Command& command, const std::string& path, Problems& problems) {
  std::set<std::string_view> ids;
  std::set<std::string_view> longs;
  std::set<char> shorts;
  // Seeding the sets with the built-in switches first makes an argument that takes one of their
  // names come out as a second use.
  for (const BuiltInSwitch& built_in : built_in_switches(command)) {
    longs.insert(built_in.long_name);
    shorts.insert(built_in.short_name);
  }
  for (const Arg& arg : command.args()) {
    claim(ids, arg.id(), "argument id " + quoted(arg.id()), path, problems);
    const bool named = !arg.long_name().empty() || arg.short_name() != 0;
    if (arg.is_positional()) {
      if (named) problems.push_back(path + ": positional " + quoted(arg.id()) + " has a switch");
      // Switch lookup in Command skips positionals, so a name on one cannot clash and is not
      // claimed.
      continue;
    }
    if (!named) problems.push_back(path + ": switch " + quoted(arg.id()) + " has neither a long nor a short name");
    if (!arg.long_name().empty()) {
      claim(longs, arg.long_name(), "long switch " + quoted(arg.long_name()), path, problems);
    }
    if (arg.short_name() != 0) {
      claim(shorts, arg.short_name(), "short switch -" + std::string(1, arg.short_name()), path, problems);
    }
  }
}

void check_positionals(const Command& command, const std::string& path, Problems& problems) {
  bool optional_seen = false;
  bool trailing_seen = false;
  for (const Arg& arg : command.args() | std::views::filter(&Arg::is_positional)) {
    // Both tests come before the flags are updated, so an argument is held only against those
    // before it: `[MODE] <ID>` reports ID, while `<ID> [MODE]` passes.
    if (trailing_seen) problems.push_back(path + ": positional " + quoted(arg.id()) + " follows a trailing list");
    if (arg.is_required() && optional_seen) {
      problems.push_back(path + ": required positional " + quoted(arg.id()) + " follows an optional one");
    }
    optional_seen = optional_seen || !arg.is_required();
    trailing_seen = trailing_seen || arg.is_trailing();
  }
  for (const Arg& arg : command.args()) {
    if (arg.is_trailing() && !arg.is_positional()) {
      problems.push_back(path + ": switch " + quoted(arg.id()) + " is marked trailing");
    }
  }
}

void check_groups(const Command& command, const std::string& path, Problems& problems) {
  for (const ArgGroup& group : command.groups()) {
    for (std::string_view member : group.members) {
      // Members are looked up among this command's own arguments, so an id defined on a parent or
      // a subcommand counts as unknown.
      if (std::ranges::find(command.args(), member, &Arg::id) == command.args().end()) {
        problems.push_back(path + ": group " + quoted(group.id) + " names the unknown id " + quoted(member));
      }
    }
  }
}

// A flag's value is its presence alone; any other default is converted
// like a given value when the argument is absent.
void check_values(const Command& command, const std::string& path, Problems& problems) {
  for (const Arg& arg : command.args()) {
    const std::string where = path + ": " + quoted(arg.id());
    if (arg.is_flag()) {
      if (!arg.value_name().empty()) problems.push_back(where + " is a flag with a value name");
      if (arg.has_default()) problems.push_back(where + " is a flag with a default");
      if (arg.is_required()) problems.push_back(where + " is a required flag");
      continue;
    }
    if (!arg.has_default()) continue;
    // A default beside a required argument is already a problem, so its text is tested against the
    // type only when the argument is optional.
    if (arg.is_required()) {
      problems.push_back(where + " is required and has a default");
    } else if (const auto refused = detail::refusal(arg, arg.default_value())) {
      problems.push_back(where + " has a default its type refuses: " + refused->message());
    }
  }
}

void check_command(const Command& command, const std::string& path, Problems& problems) {
  check_subcommand_words(command, path, problems);
  check_switches(command, path, problems);
  check_positionals(command, path, problems);
  check_groups(command, path, problems);
  check_values(command, path, problems);
  for (const Command& sub : command.subcommands()) {
    // The path grows by one name per level, as in `app remote add`, so each message tells where in
    // the tree its problem lies.
    check_command(sub, path + " " + std::string(sub.name()), problems);
  }
}

}  // namespace

std::vector<std::string> check_definition(const Command& root) {
  Problems problems;
  check_command(root, std::string(root.name()), problems);
  return problems;
}

}  // namespace cmdline
