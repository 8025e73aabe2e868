#include "vorn/cmdline/complete.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory_resource>

#include "vorn/cmdline/built_ins.hpp"
#include "vorn/cmdline/help.hpp"
#include "lex.hpp"
#include "matcher.hpp"
#include "wording.hpp"

namespace cmdline {
namespace {

using detail::HelpWords;
using detail::Level;
using detail::WalkStop;

// The answer being gathered: candidates that start with the word being
// completed, and the directive.
class Offer {
 public:
  explicit Offer(std::string_view current) : current_(current) {}

  // Offers `head` followed by `name` when it starts with the current word;
  // builds the text only then.
  void add(std::string_view head, std::string_view name, std::string_view description) {
    const std::size_t in_head = std::min(current_.size(), head.size());
    if (!head.starts_with(current_.substr(0, in_head)) || !name.starts_with(current_.substr(in_head))) return;
    std::string text;
    text.reserve(head.size() + name.size());
    text.append(head).append(name);
    out_.candidates.push_back({std::move(text), description});
  }
  // The value of `arg`, which starts at byte `start` of the current word.
  void value(const Arg& arg, std::size_t start) {
    out_.value_description = '<' + value_placeholder(arg) + ">: ";
    out_.value_description += detail::value_words(arg.type());
    if (arg.type() != ValueType::Path) return;
    out_.directive = Directive::Files;
    out_.value_start = start;
  }

  std::string_view current() const { return current_; }
  Completion take() { return std::move(out_); }

 private:
  std::string_view current_;
  Completion out_;
};

void offer_built_in(const BuiltInSwitch& built_in, Offer& offer) {
  offer.add("-", std::string_view(&built_in.short_name, 1), built_in.description);
  offer.add("--", built_in.long_name, built_in.description);
}

void offer_switches(const Level& level, Offer& offer) {
  for (const Arg& arg : level.command.args()) {
    if (arg.is_positional() || !level.may_give(arg)) continue;
    const char short_name = arg.short_name();
    if (short_name != 0) offer.add("-", std::string_view(&short_name, 1), arg.help());
    if (!arg.long_name().empty()) offer.add("--", arg.long_name(), arg.help());
  }
  for (const BuiltInSwitch& built_in : built_in_switches(level.command)) offer_built_in(built_in, offer);
}

void offer_subcommands(const Command& command, Offer& offer) {
  for (const Command& sub : command.subcommands()) {
    if (!sub.is_hidden()) offer.add({}, sub.name(), sub.about());
  }
  if (command.offers_help_command()) offer.add({}, help_command.name, help_command.about);
}

// The word at the cursor when every word before it was read at `level`.
void complete_in_level(const Level& level, Offer& offer) {
  const detail::WordRoles roles = detail::classify_word(level, offer.current());
  if (roles.subcommand) offer_subcommands(level.command, offer);
  if (roles.value_of != nullptr) offer.value(*roles.value_of, roles.value_start);
  if (roles.switch_name) offer_switches(level, offer);
}

// The word at the cursor after the built-in `help` and the words naming its target.
void complete_help_target(const HelpWords& help, Offer& offer) {
  if (help.stop != HelpWords::Stop::WordsUsedUp) return;
  if (offer.current().starts_with('-')) return offer_built_in(help_switch, offer);
  if (!help.at_help_command) offer_subcommands(*help.target, offer);
}

}  // namespace

Completion complete(const Command& root, std::span<const std::string> words, std::string_view current) {
  // The walk keeps values as the parse does; a typical line fits on the stack.
  std::array<std::byte, 4096> buffer;
  std::pmr::monotonic_buffer_resource memory(buffer.data(), buffer.size());
  detail::Walker walker(root, words, std::nullopt, &memory);
  walker.leave_out_tips();
  Offer offer(current);
  // Nothing is offered after a word the parse refuses.
  const auto state = walker.walk();
  if (!state) return offer.take();
  switch (state->stop) {
    case WalkStop::WordsUsedUp:
      complete_in_level(*state->level, offer);
      break;
    case WalkStop::ValueWanted:
      // The current word is the value, unless it is a switch, which the parse would refuse.
      if (detail::lex(current).kind == detail::WordKind::Plain) offer.value(*state->value_of, 0);
      break;
    case WalkStop::HelpCommand:
      complete_help_target(walker.read_help_words(), offer);
      break;
  }
  return offer.take();
}

}  // namespace cmdline
