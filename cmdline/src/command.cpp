#include "vorn/cmdline/command.hpp"

#include <algorithm>
#include <new>
#include <type_traits>

#include "vorn/cmdline/built_ins.hpp"

namespace cmdline {

// Definitions are rebuilt on every parse and must fit in a small arena, so
// their texts and lists are pointers with 16-bit sizes kept apart from them:
// an Arg takes 56 bytes rather than the 88 of five string_views, a Command 80
// rather than the 128 of string_views and spans.
static_assert(sizeof(void*) != 8 || (sizeof(Arg) == 56 && sizeof(ArgGroup) == 40 && sizeof(Command) == 80),
              "the parts of a definition keep their sizes apart from their pointers");
static_assert(std::is_trivially_copyable_v<Command> && std::is_trivially_destructible_v<Command>,
              "a definition is dropped with its arena, without destructors");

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
  return !subcommands().empty() && find_subcommand(help_command.name) == nullptr;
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
