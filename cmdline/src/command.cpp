#include "vorn/cmdline/command.hpp"

#include <algorithm>
#include <new>

namespace cmdline {

Command& Command::hidden_alias(std::string_view alias) {
  set_list(aliases_, alias_count_, arena_->append(aliases(), alias));
  return *this;
}

Command& Command::group(std::string_view id, std::initializer_list<std::string_view> members,
                        GroupMembers multiple, GroupPresence presence) {
  return add_group(id, MemberIds::listed(arena_->concat<std::string_view>({}, members)), multiple, presence);
}

Command* Command::extend_subcommands(std::size_t count) {
  const std::span<const Command> old = subcommands();
  Command* out = arena_->allocate<Command>(old.size() + count);
  Command* added = std::uninitialized_copy(old.begin(), old.end(), out);
  set_list<Command>(subcommands_, subcommand_count_, {out, old.size() + count});
  return added;
}

Command& Command::subcommands(std::initializer_list<Builder> builders) {
  Command* slot = extend_subcommands(builders.size());
  for (const Builder build : builders) ::new (static_cast<void*>(slot++)) Command(build(*arena_));
  return *this;
}

const Command* Command::find_subcommand(std::string_view word) const {
  for (const Command& sub : subcommands()) {
    if (sub.name() == word || std::ranges::find(sub.aliases(), word) != sub.aliases().end()) return &sub;
  }
  return nullptr;
}

const Arg* Command::find_long(std::string_view name) const {
  for (const Arg& arg : args()) {
    if (!arg.is_positional() && !arg.long_name().empty() && arg.long_name() == name) return &arg;
  }
  return nullptr;
}

const Arg* Command::find_short(char name) const {
  for (const Arg& arg : args()) {
    if (!arg.is_positional() && arg.short_name() != 0 && arg.short_name() == name) return &arg;
  }
  return nullptr;
}

bool Command::offers_help_command() const {
  return !subcommands().empty() && find_subcommand("help") == nullptr;
}

const Arg* Command::positional(std::size_t n) const {
  for (const Arg& arg : args()) {
    if (!arg.is_positional()) continue;
    if (n == 0) return &arg;
    --n;
  }
  return nullptr;
}

}  // namespace cmdline
