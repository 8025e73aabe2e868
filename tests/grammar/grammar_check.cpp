#include "grammar_check.hpp"

#include <algorithm>
#include <ranges>
#include <set>

#include "cmdline/parse.hpp"

namespace grammar_check {
namespace {

using cmdline::Arg;
using cmdline::Command;
using cmdline::ValueType;

std::string quoted(std::string_view text) { return "`" + std::string(text) + "`"; }

std::string upper_case(std::string_view id) {
  std::string out(id);
  std::ranges::transform(out, out.begin(), [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
  return out;
}

std::string with_hyphens(std::string_view id) {
  std::string out(id);
  std::ranges::replace(out, '_', '-');
  return out;
}

// Records `name` as used at this level; a second use is a problem.
void claim(std::set<std::string_view>& used, std::string_view name, std::string_view what,
           const std::string& path, Problems& problems) {
  if (!used.insert(name).second) problems.push_back(path + ": " + std::string(what) + " " + quoted(name) + " used twice");
}

void check_subcommand_words(const Command& command, const std::string& path, Problems& problems) {
  std::set<std::string_view> used;
  for (const Command& sub : command.subcommands()) {
    claim(used, sub.name(), "subcommand word", path, problems);
    for (std::string_view alias : sub.aliases()) claim(used, alias, "subcommand word", path, problems);
  }
  // `help` belongs to the parser's built-in help command.
  if (!command.subcommands().empty() && used.contains("help")) {
    problems.push_back(path + ": a subcommand word shadows the built-in `help`");
  }
}

void check_switches(const Command& command, const std::string& path, Problems& problems) {
  std::set<std::string_view> ids;
  std::set<std::string_view> longs{"help"};
  std::set<char> shorts{'h'};
  if (command.has_version()) {
    longs.insert("version");
    shorts.insert('V');
  }
  for (const Arg& arg : command.args()) {
    claim(ids, arg.id(), "argument id", path, problems);
    if (arg.is_positional()) {
      if (!arg.long_name().empty() || arg.short_name() != 0) {
        problems.push_back(path + ": positional " + quoted(arg.id()) + " has a switch");
      }
      continue;
    }
    if (arg.long_name() != with_hyphens(arg.id())) {
      problems.push_back(path + ": switch of " + quoted(arg.id()) + " is not --" + with_hyphens(arg.id()));
    }
    claim(longs, arg.long_name(), "long switch", path, problems);
    if (arg.short_name() != 0 && !shorts.insert(arg.short_name()).second) {
      problems.push_back(path + ": short switch -" + std::string(1, arg.short_name()) + " used twice");
    }
  }
}

void check_positionals(const Command& command, const std::string& path, Problems& problems) {
  bool optional_seen = false;
  bool trailing_seen = false;
  for (const Arg& arg : command.args() | std::views::filter(&Arg::is_positional)) {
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
  std::vector<std::string_view> ids;
  for (const Arg& arg : command.args()) ids.push_back(arg.id());
  for (const cmdline::ArgGroup& group : command.groups()) {
    if (!std::ranges::equal(group.members, ids)) {
      problems.push_back(path + ": group " + quoted(group.id) + " does not list the argument ids in order");
    }
    if (group.multiple != cmdline::GroupMembers::Several || group.presence != cmdline::GroupPresence::Optional) {
      problems.push_back(path + ": group " + quoted(group.id) + " restricts its members");
    }
  }
}

// The error of parsing a command that holds only `arg`, given nothing: the
// parser then converts the default through the argument's type.
std::optional<cmdline::ParseError> default_error(const Arg& arg) {
  cmdline::Arena arena;
  const Command probe = Command("probe", arena).arg(arg);
  const std::vector<std::string> args{"probe"};
  auto matches = cmdline::parse(probe, args);
  if (matches) return std::nullopt;
  return matches.error();
}

void check_values(const Command& command, const std::string& path, Problems& problems) {
  for (const Arg& arg : command.args()) {
    const std::string where = path + ": " + quoted(arg.id());
    if (arg.is_flag()) {
      if (!arg.value_name().empty()) problems.push_back(where + " is a flag with a value name");
      if (arg.has_default()) problems.push_back(where + " is a flag with a default");
      if (arg.is_required()) problems.push_back(where + " is a required flag");
      continue;
    }
    if (arg.value_name() != upper_case(arg.id())) {
      problems.push_back(where + " has value name " + quoted(arg.value_name()));
    }
    if (!arg.has_default()) continue;
    if (arg.is_required()) {
      problems.push_back(where + " is required and has a default");
    } else if (auto error = default_error(arg)) {
      problems.push_back(where + " has a default its type refuses: " + error->message());
    }
  }
}

}  // namespace

void check_structure(const Command& command, const std::string& path, Problems& problems) {
  check_subcommand_words(command, path, problems);
  check_switches(command, path, problems);
  check_positionals(command, path, problems);
  check_groups(command, path, problems);
  check_values(command, path, problems);
  for (const Command& sub : command.subcommands()) {
    check_structure(sub, path + " " + std::string(sub.name()), problems);
  }
}

void check_field_arg(const Arg& arg, std::string_view field, FieldShape shape, const std::string& path,
                     Problems& problems) {
  const std::string where = path + ": " + quoted(arg.id());
  if (arg.id() != field) {
    problems.push_back(where + " stands where field " + quoted(field) + " is declared");
    return;
  }
  if (arg.type() != shape.type) problems.push_back(where + " has a value type that differs from its field's");
  const bool absent_is_none = !arg.is_required() && !arg.has_default();
  switch (shape.presence) {
    case Presence::Always:
      if (arg.is_trailing()) problems.push_back(where + " is a list but its field holds one value");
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
  if (same_members && !std::ranges::equal(defined, names)) {
    problems.push_back(path + ": subcommands are not attached in the model's order");
  }
}

}  // namespace grammar_check
