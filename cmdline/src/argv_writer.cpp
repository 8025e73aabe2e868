#include "vorn/cmdline/argv_writer.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "vorn/cmdline/program_name.hpp"
#include "value_check.hpp"
#include "argument_names.hpp"
#include "lex.hpp"

namespace cmdline {
namespace {

// A writer used against its definition is a defect in the program, not in
// the values it writes.
[[noreturn]] void misuse(std::string_view what, std::string_view id, std::string_view command) {
  std::fprintf(stderr, "cmdline: %.*s '%.*s' of command '%.*s'\n", static_cast<int>(what.size()), what.data(),
               static_cast<int>(id.size()), id.data(), static_cast<int>(command.size()), command.data());
  std::abort();
}

// The place of a positional among its command's positionals, from 0.
std::size_t positional_number(const Command& command, const Arg& arg) {
  std::size_t number = 0;
  for (const Arg& other : command.args()) {
    if (&other == &arg) break;
    if (other.is_positional()) ++number;
  }
  return number;
}

}  // namespace

ArgvWriter::ArgvWriter(const Command& root, std::string_view program)
    : command_(&root), path_(program_name(program, root.name())), words_{std::string(program)} {}

void ArgvWriter::subcommand(std::string_view name) {
  const Command* sub = command_->find_subcommand(name);
  if (sub == nullptr) misuse("no subcommand", name, path_);
  if (!positional_words_.empty()) misuse("positionals given before the subcommand", name, path_);
  words_.emplace_back(sub->name());
  path_ += ' ';
  path_ += sub->name();
  command_ = sub;
  switches_given_.clear();
  next_positional_ = 0;
  trailing_open_ = false;
  separator_needed_ = false;
}

std::expected<void, ParseError> ArgvWriter::value(std::string_view id, std::string_view text) {
  const Arg& arg = find_arg(id);
  if (arg.is_flag()) misuse("a value given to the flag", id, path_);
  if (auto refused = detail::refusal(arg, text)) return std::unexpected(attach(std::move(*refused)));
  if (text.find('\0') != std::string_view::npos) {
    return std::unexpected(attach(detail::invalid_value(arg, text, ValueFault::NulByte)));
  }
  if (arg.is_positional()) return add_positional(arg, text);
  write_switch(arg, text);
  return {};
}

void ArgvWriter::flag(std::string_view id) {
  const Arg& arg = find_arg(id);
  if (!arg.is_flag()) misuse("not a flag:", id, path_);
  write_switch(arg, {});
}

std::vector<std::string> ArgvWriter::finish() && {
  if (separator_needed_) words_.emplace_back("--");
  for (std::string& word : positional_words_) words_.push_back(std::move(word));
  return std::move(words_);
}

const Arg& ArgvWriter::find_arg(std::string_view id) const {
  for (const Arg& arg : command_->args()) {
    if (arg.id() == id) return arg;
  }
  misuse("no argument", id, path_);
}

void ArgvWriter::write_switch(const Arg& arg, std::string_view text) {
  // The parser refuses a switch given twice, so the vector would not read back.
  if (std::ranges::find(switches_given_, &arg) != switches_given_.end()) misuse("switch given twice", arg.id(), path_);
  switches_given_.push_back(&arg);
  if (!arg.long_name().empty()) {
    std::string word = "--" + std::string(arg.long_name());
    if (!arg.is_flag()) (word += '=') += text;
    words_.push_back(std::move(word));
    return;
  }
  if (arg.short_name() == 0) misuse("no switch names the argument", arg.id(), path_);
  const std::string letter{'-', arg.short_name()};
  if (arg.is_flag()) {
    words_.push_back(letter);
  } else if (text.empty()) {
    // The rest of a short switch's word is its value; an empty one takes the next word.
    words_.push_back(letter);
    words_.emplace_back();
  } else {
    words_.push_back(letter + std::string(text));
  }
}

std::expected<void, ParseError> ArgvWriter::add_positional(const Arg& arg, std::string_view text) {
  const std::size_t number = positional_number(*command_, arg);
  const bool continues_list = trailing_open_ && arg.is_trailing() && number + 1 == next_positional_;
  if (!continues_list && number < next_positional_) misuse("positional given twice or out of order", arg.id(), path_);
  if (number > next_positional_) {
    const Arg& skipped = *command_->positional(next_positional_);
    return std::unexpected(attach(ParseError(
        facts::PositionalGap{detail::positional_usage(arg), detail::positional_usage(skipped)})));
  }
  // Until a trailing list has its first word, the parser reads a word that
  // looks like a switch as one, and (at a command with subcommands) a plain
  // word as a subcommand name.
  if (!trailing_open_ &&
      (detail::lex(text).kind != detail::WordKind::Plain || !command_->subcommands().empty())) {
    separator_needed_ = true;
  }
  trailing_open_ = arg.is_trailing();
  next_positional_ = number + 1;
  positional_words_.emplace_back(text);
  return {};
}

ParseError ArgvWriter::attach(ParseError error) const {
  error.with_command(*command_, path_);
  return error;
}

}  // namespace cmdline
