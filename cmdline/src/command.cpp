#include "cmdline/command.hpp"

#include <algorithm>

namespace cmdline {

Command& Command::hidden_alias(std::string_view alias) {
  aliases_ = arena_->concat(aliases_, std::span(&alias, 1));
  return *this;
}

Command& Command::arg(const Arg& arg) {
  args_ = arena_->concat(args_, std::span(&arg, 1));
  return *this;
}

Command& Command::args(std::initializer_list<Arg> args) {
  args_ = arena_->concat(args_, std::span(args));
  return *this;
}

Command& Command::group(std::string_view id, std::initializer_list<std::string_view> members,
                        GroupMembers multiple, GroupPresence presence) {
  return add_group({id, arena_->concat<std::string_view>({}, members), multiple, presence});
}

Command& Command::grouped_args(std::string_view group_id, std::initializer_list<Arg> args) {
  this->args(args);
  std::string_view* ids = arena_->allocate<std::string_view>(args.size());
  std::ranges::transform(args, ids, &Arg::id);
  return add_group({group_id, {ids, args.size()}});
}

Command& Command::subcommand(const Command& sub) {
  subcommands_ = arena_->concat(subcommands_, std::span(&sub, 1));
  return *this;
}

const Command* Command::find_subcommand(std::string_view word) const {
  for (const Command& sub : subcommands_) {
    if (sub.name_ == word || std::ranges::find(sub.aliases_, word) != sub.aliases_.end()) return &sub;
  }
  return nullptr;
}

const Arg* Command::find_long(std::string_view name) const {
  for (const Arg& arg : args_) {
    if (!arg.is_positional() && !arg.long_name().empty() && arg.long_name() == name) return &arg;
  }
  return nullptr;
}

const Arg* Command::find_short(char name) const {
  for (const Arg& arg : args_) {
    if (!arg.is_positional() && arg.short_name() != 0 && arg.short_name() == name) return &arg;
  }
  return nullptr;
}

bool Command::offers_help_command() const {
  return !subcommands_.empty() && find_subcommand("help") == nullptr;
}

const Arg* Command::positional(std::size_t n) const {
  for (const Arg& arg : args_) {
    if (!arg.is_positional()) continue;
    if (n == 0) return &arg;
    --n;
  }
  return nullptr;
}

}  // namespace cmdline
