#include "cmdline/command.hpp"

#include <algorithm>

namespace cmdline {

Command::Command(std::string_view name, std::pmr::memory_resource* memory)
    : name_(name), aliases_(memory), args_(memory), groups_(memory), subcommands_(memory) {}

Command& Command::about(std::string_view text) & {
  about_ = text;
  return *this;
}

Command& Command::version(std::string_view text) & {
  version_ = text;
  return *this;
}

Command& Command::hidden() & {
  hidden_ = true;
  return *this;
}

Command& Command::hidden_alias(std::string_view alias) & {
  aliases_.push_back(alias);
  return *this;
}

Command& Command::help_when_empty() & {
  help_when_empty_ = true;
  return *this;
}

Command& Command::subcommand_required() & {
  subcommand_required_ = true;
  return *this;
}

Command& Command::arg(const Arg& arg) & {
  args_.push_back(arg);
  return *this;
}

Command& Command::args(std::initializer_list<Arg> args) & {
  args_.insert(args_.end(), args.begin(), args.end());
  return *this;
}

Command& Command::group(std::string_view id, std::initializer_list<std::string_view> members) & {
  groups_.push_back(ArgGroup{id, std::pmr::vector<std::string_view>(members, memory()), true, false});
  return *this;
}

Command& Command::grouped_args(std::string_view group_id, std::initializer_list<Arg> args) & {
  this->args(args);
  std::pmr::vector<std::string_view> members(memory());
  members.reserve(args.size());
  for (const Arg& arg : args) members.push_back(arg.id());
  groups_.push_back(ArgGroup{group_id, std::move(members), true, false});
  return *this;
}

Command& Command::subcommand(Command&& sub) & {
  subcommands_.push_back(std::move(sub));
  return *this;
}

const Command* Command::find_subcommand(std::string_view word) const {
  for (const Command& sub : subcommands_) {
    if (sub.name_ == word) return &sub;
    if (std::ranges::find(sub.aliases_, word) != sub.aliases_.end()) return &sub;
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

const Arg* Command::positional(std::size_t n) const {
  for (const Arg& arg : args_) {
    if (!arg.is_positional()) continue;
    if (n == 0) return &arg;
    --n;
  }
  return nullptr;
}

}  // namespace cmdline
