#include "vorn/cmdline/complete.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory_resource>

#include "vorn/cmdline/help.hpp"
#include "display.hpp"
#include "lex.hpp"
#include "walk.hpp"

namespace cmdline {
namespace {

using detail::HelpWords;
using detail::Level;
using detail::Walker;
using detail::Word;
using detail::WordKind;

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
  offer_built_in(help_switch, offer);
  if (level.command.has_version()) offer_built_in(version_switch, offer);
}

void offer_subcommands(const Command& command, Offer& offer) {
  for (const Command& sub : command.subcommands()) {
    if (!sub.is_hidden()) offer.add({}, sub.name(), sub.about());
  }
  if (command.offers_help_command()) offer.add({}, "help", detail::help_command_about);
}

// The next positional, if any is left, takes the whole word.
void complete_positional(const Level& level, Offer& offer) {
  if (level.has_positional_left()) offer.value(level.command.args()[level.next_positional], 0);
}

// The word at the cursor when every word before it was read at `level`.
void complete_in_level(Walker& walker, const Level& level, Offer& offer) {
  if (level.after_separator || level.trailing_open) return complete_positional(level, offer);
  // "--name=value" and a cluster of two or more characters ("-fvalue") may
  // hold a value; no switch's name starts with either.
  const Word word = detail::lex(offer.current());
  if ((word.kind == WordKind::Long && word.has_value) || (word.kind == WordKind::Short && word.name.size() > 1)) {
    if (const auto value = walker.read_value_in_word(offer.current())) offer.value(*value->arg, value->start);
    return;
  }
  if (offer.current().starts_with('-')) return offer_switches(level, offer);

  // The parse looks a plain word up as a subcommand first; offer one only
  // where leaving this level would pass its checks.
  const bool subcommand_may_stand = !level.took_positional && !level.command.subcommands().empty() &&
                                    !walker.check(level, detail::LevelEnd::Descending);
  if (subcommand_may_stand) offer_subcommands(level.command, offer);
  if (level.has_positional_left()) return complete_positional(level, offer);
  // Switches are offered unasked only where nothing else may stand.
  if (!subcommand_may_stand && offer.current().empty()) offer_switches(level, offer);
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
  Walker walker(root, words, std::nullopt, &memory);
  Offer offer(current);
  const auto end = walker.walk();
  if (!end) {
    // Only an option still waiting for its value goes on: the current word is that value.
    if (const Arg* arg = walker.value_wanted(); arg != nullptr && detail::lex(current).kind == WordKind::Plain) {
      offer.value(*arg, 0);
    }
  } else if (*end == detail::WalkEnd::HelpCommand) {
    complete_help_target(walker.read_help_words(), offer);
  } else if (!walker.open_level_conflicts()) {
    complete_in_level(walker, walker.open_level(), offer);
  }
  return offer.take();
}

}  // namespace cmdline
