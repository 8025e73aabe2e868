/*
 * Compares a command tree with naming rules and with the names, fields and variants of a model.
 * check_conventions walks the whole tree by itself, while the other entry points look at one
 * command or one argument and leave it to their caller to descend and to extend the path. No state
 * is kept between calls: findings are appended to the caller's vector, so earlier entries stay.
 */
#include "grammar_check.hpp"

#include <algorithm>

namespace grammar_check {
namespace {

using cmdline::Arg;
using cmdline::Command;

std::string quoted(std::string_view text) { return "`" + std::string(text) + "`"; }

// Changes only a to z, whatever the locale: self_id becomes SELF_ID.
std::string upper_case(std::string_view id) {
  std::string out(id);
  std::ranges::transform(out, out.begin(), [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
  return out;
}

// pulse_interval becomes pulse-interval, as its switch must be spelled after the two dashes.
std::string with_hyphens(std::string_view id) {
  std::string out(id);
  std::ranges::replace(out, '_', '-');
  return out;
}

void check_names(const Command& command, const std::string& path, Problems& problems) {
  for (const Arg& arg : command.args()) {
    // Positionals have no switch to compare; flags are checked here but skipped below, as they
    // take no value to name.
    if (!arg.is_positional() && arg.long_name() != with_hyphens(arg.id())) {
      problems.push_back(path + ": switch of " + quoted(arg.id()) + " is not --" + with_hyphens(arg.id()));
    }
    if (!arg.is_flag() && arg.value_name() != upper_case(arg.id())) {
      problems.push_back(path + ": " + quoted(arg.id()) + " has value name " + quoted(arg.value_name()));
    }
  }
}

void check_groups(const Command& command, const std::string& path, Problems& problems) {
  std::vector<std::string_view> ids;
  for (const Arg& arg : command.args()) ids.push_back(arg.id());
  for (const cmdline::ArgGroup& group : command.groups()) {
    // Length and order both count, so a member left out, added or swapped makes the group differ.
    if (!std::ranges::equal(group.members, ids)) {
      problems.push_back(path + ": group " + quoted(group.id) + " does not list the argument ids in order");
    }
    if (group.multiple != cmdline::GroupMembers::Several || group.presence != cmdline::GroupPresence::Optional) {
      problems.push_back(path + ": group " + quoted(group.id) + " restricts its members");
    }
  }
}

}  // namespace

void check_conventions(const Command& command, const std::string& path, Problems& problems) {
  check_names(command, path, problems);
  check_groups(command, path, problems);
  for (const Command& sub : command.subcommands()) {
    // With path "vorn live" and a subcommand fork, the faults below are reported under "vorn live
    // fork".
    check_conventions(sub, path + " " + std::string(sub.name()), problems);
  }
}

void check_field_arg(const Arg& arg, std::string_view field, FieldShape shape, const std::string& path,
                     Problems& problems) {
  const std::string where = path + ": " + quoted(arg.id());
  if (arg.id() != field) {
    problems.push_back(where + " stands where field " + quoted(field) + " is declared");
    // With the wrong argument in this place, comparing its type and presence with the field's
    // would only add misleading problems.
    return;
  }
  if (arg.type() != shape.type) problems.push_back(where + " has a value type that differs from its field's");
  // A required argument must be given and a default fills in for a missing one, so only an
  // argument with neither can be absent.
  const bool absent_is_none = !arg.is_required() && !arg.has_default();
  switch (shape.presence) {
    case Presence::Always:
      if (arg.is_trailing()) problems.push_back(where + " is a list but its field holds one value");
      // Flags are exempt: one that is left out still gives its bool field a value.
      if (!arg.is_flag() && absent_is_none) problems.push_back(where + " may be absent but its field may not");
      break;
    case Presence::Optional:
      if (arg.is_trailing()) problems.push_back(where + " is a list but its field holds one value");
      if (!absent_is_none) problems.push_back(where + " is never absent but its field is optional");
      break;
    case Presence::List:
      if (!arg.is_trailing()) problems.push_back(where + " is not a trailing list but its field is a list");
      if (!absent_is_none) problems.push_back(where + " is never absent but its list field may be empty");
      break;
  }
}

void check_variant_group(const Command& command, std::string_view variant, bool has_fields,
                         const std::string& path, Problems& problems) {
  const auto groups = command.groups();
  if (!has_fields) {
    if (!groups.empty()) problems.push_back(path + ": field-less variant " + quoted(variant) + " declares a group");
    return;
  }
  // The size is tested first, so front() is read only when there is exactly one group.
  if (groups.size() != 1 || groups.front().id != variant) {
    problems.push_back(path + ": does not declare exactly the group " + quoted(variant));
  }
}

void check_subcommand_names(const Command& parent, const std::vector<std::string_view>& names,
                            const std::string& path, Problems& problems) {
  std::vector<std::string_view> defined;
  for (const Command& sub : parent.subcommands()) defined.push_back(sub.name());
  bool same_members = defined.size() == names.size();
  for (std::string_view name : names) {
    if (std::ranges::find(defined, name) != defined.end()) continue;
    problems.push_back(path + ": no definition for " + quoted(name));
    same_members = false;
  }
  for (std::string_view name : defined) {
    if (std::ranges::find(names, name) != names.end()) continue;
    problems.push_back(path + ": definition " + quoted(name) + " has no model variant");
    same_members = false;
  }
  // Order is judged only when the counts agree and no name is missing on either side; b, a against
  // a, b gives this one problem.
  if (same_members && !std::ranges::equal(defined, names)) {
    problems.push_back(path + ": subcommands are not attached in the model's order");
  }
}

}  // namespace grammar_check
