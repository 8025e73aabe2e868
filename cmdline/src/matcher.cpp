#include "matcher.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "vorn/cmdline/help.hpp"
#include "vorn/cmdline/parse.hpp"
#include "suggest.hpp"
#include "vorn/cmdline/utf8.hpp"
#include "typed_value.hpp"
#include "argument_names.hpp"

namespace cmdline::detail {
namespace {

// How a list of missing arguments names one: as usage shows a positional, as
// help shows a switch.
std::string usage_name(const Arg& arg) {
  return arg.is_positional() ? positional_usage(arg) : arg_display(arg);
}

}  // namespace

bool Level::may_give(const Arg& arg) const {
  if (was_given(arg)) return false;
  const auto is_member = [](const ArgGroup& group, std::string_view id) {
    for (std::string_view member : group.members) {
      if (member == id) return true;
    }
    return false;
  };
  for (const ArgGroup& group : command.groups()) {
    if (group.multiple != GroupMembers::AtMostOne || !is_member(group, arg.id())) continue;
    for (const Arg& other : command.args()) {
      if (&other != &arg && was_given(other) && is_member(group, other.id())) return false;
    }
  }
  return true;
}

template <class Facts>
ParseError Walker::fail(const Command& command, Facts facts) const {
  return ParseError(std::move(facts)).with_command(command, path());
}

Walker::Walker(const Command& root, std::span<const std::string> words, std::optional<std::string_view> argv0,
               std::pmr::memory_resource* memory)
    : root_(root), words_(words), argv0_(argv0), memory_(memory), chain_(memory), levels_(memory) {}

namespace {

// How the arguments given at `given_at` break `group` of `command`, if they do.
std::optional<GroupBreach> breach_of(const Command& command, const ArgGroup& group,
                                     std::span<const std::size_t> given_at) {
  if (group.multiple == GroupMembers::Several && group.presence == GroupPresence::Optional) return std::nullopt;
  const auto args = command.args();
  const auto at = [&](const Arg& arg) { return given_at[static_cast<std::size_t>(&arg - args.data())]; };
  const Arg* first = nullptr;   // the member given earliest
  const Arg* second = nullptr;  // the member given next
  for (std::string_view id : group.members) {
    for (const Arg& arg : args) {
      if (arg.id() != id || at(arg) == 0) continue;
      if (first == nullptr || at(arg) < at(*first)) {
        second = first;
        first = &arg;
      } else if (second == nullptr || at(arg) < at(*second)) {
        second = &arg;
      }
    }
  }
  if (group.presence == GroupPresence::Required && first == nullptr) return GroupBreach{&group, nullptr, nullptr};
  if (group.multiple == GroupMembers::AtMostOne && second != nullptr) return GroupBreach{&group, first, second};
  return std::nullopt;
}

}  // namespace

std::optional<GroupBreach> find_group_breach(const Command& command, std::span<const std::size_t> given_at) {
  for (const ArgGroup& group : command.groups()) {
    if (auto breach = breach_of(command, group, given_at)) return breach;
  }
  return std::nullopt;
}

bool may_still_finish(const Level& level) {
  const Command& command = level.command;
  // After '--', or once a list takes every word, only positionals may follow.
  const bool switches_may_follow = !level.after_separator && !level.trailing_open;
  const auto may_follow = [&](const Arg& arg) { return arg.is_positional() || switches_may_follow; };
  for (const Arg& arg : command.args()) {
    if (is_missing(level, arg) && !may_follow(arg)) return false;
  }
  for (const ArgGroup& group : command.groups()) {
    const auto breach = breach_of(command, group, level.given_at);
    if (!breach) continue;
    if (breach->is_conflict()) return false;
    // A required group with no member given yet: a later word may give one.
    const bool member_may_follow = std::ranges::any_of(command.args(), [&](const Arg& arg) {
      return may_follow(arg) && std::ranges::find(group.members, arg.id()) != group.members.end();
    });
    if (!member_may_follow) return false;
  }
  // A subcommand is named by a plain word before any positional.
  return !command.is_subcommand_required() || (switches_may_follow && !level.took_positional);
}

bool may_leave(const Level& level) {
  for (const Arg& arg : level.command.args()) {
    if (is_missing(level, arg)) return false;
  }
  return !find_group_breach(level.command, level.given_at);
}

namespace {

// The option whose value `word` holds itself ("--name=value", "-fvalue"),
// read as one more word of `level`; none when the word holds no value or
// would be refused before it, or when giving its switches breaks a group.
std::optional<std::pair<const Arg*, std::size_t>> value_in_word(const Level& level, const Word& word) {
  const Command& command = level.command;
  // The level's record of given arguments, with the switches of `word` added
  // as given after every word before it.
  std::vector<std::size_t> given(level.given_at.begin(), level.given_at.end());
  const auto give = [&](const Arg& arg) {
    std::size_t& at = given[level.index_of(arg)];
    if (at != 0) return false;
    at = std::numeric_limits<std::size_t>::max();
    return true;
  };
  std::optional<std::pair<const Arg*, std::size_t>> found;
  if (word.kind == WordKind::Long) {
    if (!word.has_value || find_built_in_long(command, word.name) != nullptr) return std::nullopt;
    const Arg* arg = command.find_long(word.name);
    if (arg == nullptr || !give(*arg) || arg->is_flag()) return std::nullopt;
    found.emplace(arg, word.text.size() - word.value.size());
  } else if (word.kind == WordKind::Short) {
    const std::string_view cluster = word.name;
    for (std::size_t i = 0; i < cluster.size() && !found; ++i) {
      if (find_built_in_short(command, cluster[i]) != nullptr) return std::nullopt;
      const Arg* arg = command.find_short(cluster[i]);
      if (arg == nullptr || !give(*arg)) return std::nullopt;
      if (arg->is_flag()) continue;
      // An option ends the cluster; one at its very end takes the next word instead.
      if (i + 1 == cluster.size()) return std::nullopt;
      found.emplace(arg, i + 2);
    }
  }
  if (!found) return std::nullopt;
  // Exclusive groups are checked when a level ends; a conflict there would refuse the word too.
  const auto breach = find_group_breach(command, given);
  if (breach && breach->is_conflict()) return std::nullopt;
  return found;
}

}  // namespace

WordRoles classify_word(const Level& level, std::string_view text) {
  WordRoles roles;
  // Words that already break an exclusive group are refused when the level
  // ends, whatever follows them.
  if (const auto breach = find_group_breach(level.command, level.given_at); breach && breach->is_conflict()) {
    return roles;
  }
  const auto next_positional = [&] {
    return level.has_positional_left() ? &level.command.args()[level.next_positional] : nullptr;
  };
  if (level.after_separator || level.trailing_open) {
    roles.value_of = next_positional();
    return roles;
  }
  // "--name=value" and a cluster of two or more characters ("-fvalue") may
  // hold a value; no switch's name starts with either.
  const Word word = lex(text);
  if ((word.kind == WordKind::Long && word.has_value) || (word.kind == WordKind::Short && word.name.size() > 1)) {
    if (const auto value = value_in_word(level, word)) std::tie(roles.value_of, roles.value_start) = *value;
    return roles;
  }
  if (text.starts_with('-')) {
    roles.switch_name = true;
    return roles;
  }
  // A plain word is looked up as a subcommand first; one may stand where
  // leaving this level would pass its checks.
  roles.subcommand = !level.took_positional && !level.command.subcommands().empty() && may_leave(level);
  roles.value_of = next_positional();
  // Switches are offered unasked only where nothing else may stand.
  roles.switch_name = !roles.subcommand && roles.value_of == nullptr && text.empty();
  return roles;
}

std::expected<WalkState, ParseError> Walker::walk() {
  std::expected<WalkState, ParseError> state = read_on(&root_);
  if (!state && tips_ == Tips::WorkedOut) check_tip(state.error());
  return state;
}

std::expected<WalkState, ParseError> Walker::read_on(const Command* command) {
  for (;;) {
    if (command != nullptr) {
      chain_.push_back(command);
      open_.emplace(*command, memory_);
    }
    auto next = read_level(*open_);
    if (!next) return std::unexpected(std::move(next.error()));
    if (*next == nullptr) {
      if (help_met_) return WalkState{WalkStop::HelpCommand, &*open_};
      if (open_->awaiting_value != nullptr) return WalkState{WalkStop::ValueWanted, &*open_, open_->awaiting_value};
      return WalkState{WalkStop::WordsUsedUp, &*open_};
    }
    if (MaybeError error = finish(*open_, LevelEnd::Descending)) return std::unexpected(std::move(*error));
    levels_.push_back(std::move(open_->matches));
    command = *next;
  }
}

std::expected<Matches, ParseError> Walker::finish_all() {
  if (open_->awaiting_value != nullptr) {
    return std::unexpected(missing_value(open_->command, *open_->awaiting_value));
  }
  if (MaybeError error = finish(*open_, LevelEnd::WordsUsedUp)) return std::unexpected(std::move(*error));
  levels_.push_back(std::move(open_->matches));
  // Nest each level's matches into its parent, innermost first.
  while (levels_.size() > 1) {
    Matches child = std::move(levels_.back());
    levels_.pop_back();
    levels_.back().set_subcommand(chain_[levels_.size()]->name(), std::move(child));
  }
  return std::move(levels_.front());
}

std::expected<const Command*, ParseError> Walker::read_level(Level& level) {
  const Command& command = level.command;
  for (; pos_ < words_.size(); ++pos_) {
    const std::string_view text = words_[pos_];
    if (level.after_separator || level.trailing_open) {
      if (MaybeError error = read_positional(level, text)) return std::unexpected(std::move(*error));
      continue;
    }
    const Word word = lex(text);
    MaybeError error;
    switch (word.kind) {
      case WordKind::Separator:
        level.after_separator = true;
        break;
      case WordKind::Long:
        error = read_long(level, word);
        break;
      case WordKind::Short:
        error = read_short(level, word);
        break;
      case WordKind::Plain:
        if (!level.took_positional && !command.subcommands().empty()) {
          if (const Command* sub = command.find_subcommand(text)) {
            ++pos_;
            return sub;
          }
          if (text == help_command.name && command.offers_help_command()) {
            ++pos_;
            help_met_ = true;
            return nullptr;
          }
          if (!level.has_positional_left()) return std::unexpected(unknown_subcommand(command, path(), text));
        }
        error = read_positional(level, text);
        break;
    }
    if (error) return std::unexpected(std::move(*error));
  }
  return nullptr;
}

MaybeError Walker::read_long(Level& level, const Word& word) {
  const Command& command = level.command;
  if (const BuiltInSwitch* built_in = find_built_in_long(command, word.name)) {
    if (word.has_value) return unexpected_value(command, word.text.substr(0, word.name.size() + 2), word.value);
    return built_in_requested(command, *built_in);
  }
  const Arg* arg = command.find_long(word.name);
  if (arg == nullptr) return unknown_long(level, word);
  if (MaybeError error = mark_switch(level, *arg)) return error;
  if (arg->is_flag()) {
    if (word.has_value) return unexpected_value(command, arg_display(*arg), word.value);
    return store(level, *arg, {});
  }
  if (word.has_value) return store(level, *arg, word.value);
  return store_next_word(level, *arg);
}

MaybeError Walker::read_short(Level& level, const Word& word) {
  const Command& command = level.command;
  const std::string_view cluster = word.name;
  for (std::size_t i = 0; i < cluster.size(); ++i) {
    const char c = cluster[i];
    if (const BuiltInSwitch* built_in = find_built_in_short(command, c)) return built_in_requested(command, *built_in);
    const Arg* arg = command.find_short(c);
    if (arg == nullptr) return unknown_short(level, word, i);
    if (MaybeError error = mark_switch(level, *arg)) return error;
    if (arg->is_flag()) {
      if (MaybeError error = store(level, *arg, {})) return error;
      continue;
    }
    // An option ends the cluster: the rest of the word, or else the next word, is its value.
    if (i + 1 < cluster.size()) return store(level, *arg, cluster.substr(i + 1));
    return store_next_word(level, *arg);
  }
  return std::nullopt;
}

MaybeError Walker::read_positional(Level& level, std::string_view text) {
  const Command& command = level.command;
  if (!level.has_positional_left()) {
    return fail(command, facts::UnexpectedArgument{std::string(text), {}});
  }
  const Arg& arg = command.args()[level.next_positional];
  level.took_positional = true;
  if (arg.is_trailing()) {
    level.trailing_open = true;
  } else {
    level.next_positional = level.first_positional_from(level.next_positional + 1);
  }
  std::size_t& given = level.given_at[level.index_of(arg)];
  if (given == 0) given = pos_ + 1;
  return store(level, arg, text);
}

MaybeError Walker::mark_switch(Level& level, const Arg& arg) {
  std::size_t& given = level.given_at[level.index_of(arg)];
  if (given != 0) {
    return fail(level.command, facts::Conflict{arg_display(arg), {}});
  }
  given = pos_ + 1;
  return std::nullopt;
}

MaybeError Walker::store(Level& level, const Arg& arg, std::string_view text) {
  level.anything_given = true;
  auto value = typed_value(arg, text);
  if (!value) return attach(level.command, std::move(value.error()));
  level.matches.add(arg.id(), std::move(*value));
  return std::nullopt;
}

MaybeError Walker::store_next_word(Level& level, const Arg& arg) {
  if (pos_ + 1 >= words_.size()) {
    level.awaiting_value = &arg;
    return std::nullopt;
  }
  const std::string_view next = words_[pos_ + 1];
  if (lex(next).kind != WordKind::Plain) return missing_value(level.command, arg);
  ++pos_;
  return store(level, arg, next);
}

MaybeError Walker::finish(Level& level, LevelEnd end) {
  if (MaybeError error = check(level, end)) return error;
  return fill_absent(level);
}

MaybeError Walker::check(const Level& level, LevelEnd end) const {
  const Command& command = level.command;
  if (end == LevelEnd::WordsUsedUp && command.shows_help_when_empty() && !level.anything_given) {
    return fail(command, facts::HelpOnEmpty{help_page(command, path())});
  }

  facts::MissingArguments missing;
  for (const Arg& arg : command.args()) {
    if (is_missing(level, arg)) missing.arguments.push_back(usage_name(arg));
  }
  if (!missing.arguments.empty()) return fail(command, std::move(missing));

  if (end == LevelEnd::WordsUsedUp && command.is_subcommand_required()) {
    return fail(command, facts::MissingSubcommand{path()});
  }
  return check_groups(level);
}

MaybeError Walker::check_groups(const Level& level) const {
  const Command& command = level.command;
  const auto breach = find_group_breach(command, level.given_at);
  if (!breach) return std::nullopt;
  if (breach->is_conflict()) {
    return fail(command, facts::Conflict{arg_display(*breach->second), arg_display(*breach->first)});
  }
  facts::MissingArguments missing{{}, Needed::OneOf};
  for (std::string_view id : breach->group->members) {
    for (const Arg& arg : command.args()) {
      if (arg.id() == id) missing.arguments.push_back(usage_name(arg));
    }
  }
  return fail(command, std::move(missing));
}

// Absent flags become false and absent arguments with a default get it,
// converted like a given value.
MaybeError Walker::fill_absent(Level& level) const {
  for (const Arg& arg : level.command.args()) {
    if (level.was_given(arg)) continue;
    if (arg.is_flag()) {
      level.matches.add(arg.id(), Value(false));
    } else if (arg.has_default()) {
      auto value = typed_value(arg, arg.default_value());
      if (!value) return attach(level.command, std::move(value.error()));
      level.matches.add(arg.id(), std::move(*value));
    }
  }
  return std::nullopt;
}

HelpWords Walker::read_help_words() {
  HelpWords help;
  help.target = chain_.back();
  help.target_path = path();
  for (; pos_ < words_.size(); ++pos_) {
    const std::string_view word = words_[pos_];
    if (help_switch.is_named_by(word)) {
      help.stop = HelpWords::Stop::HelpSwitch;
      help.word = word;
      return help;
    }
    const Command* sub = help.at_help_command ? nullptr : help.target->find_subcommand(word);
    if (sub != nullptr) {
      help.target = sub;
      help.target_path += ' ';
      help.target_path += sub->name();
    } else if (!help.at_help_command && word == help_command.name && help.target->offers_help_command()) {
      help.at_help_command = true;
    } else {
      help.stop = HelpWords::Stop::Unknown;
      help.word = word;
      return help;
    }
  }
  return help;
}

ParseError Walker::help_outcome(const HelpWords& help) const {
  switch (help.stop) {
    case HelpWords::Stop::HelpSwitch:
      // Asks for the help of the `help` being run, as `help help` does.
      return ParseError(facts::HelpRequested{help_command_page(path())}).with_command(*chain_.back(), path());
    case HelpWords::Stop::Unknown:
      return unknown_subcommand(*help.target, help.target_path, help.word);
    case HelpWords::Stop::WordsUsedUp:
      break;
  }
  if (help.at_help_command) {
    return ParseError(facts::HelpRequested{help_command_page(help.target_path)})
        .with_command(*help.target, help.target_path);
  }
  return ParseError(facts::HelpRequested{help_page(*help.target, help.target_path)})
      .with_command(*help.target, help.target_path);
}

std::string Walker::path() const {
  std::string out(argv0_ ? program_name(*argv0_, root_.name()) : root_.name());
  for (std::size_t i = 1; i < chain_.size(); ++i) {
    out += ' ';
    out += chain_[i]->name();
  }
  return out;
}


ParseError Walker::attach(const Command& command, ParseError error) const {
  error.with_command(command, path());
  return error;
}

ParseError Walker::built_in_requested(const Command& command, const BuiltInSwitch& built_in) const {
  // A tip's line that asks for help or the version does not keep its
  // promise, whatever the text: it is not made.
  if (tips_ == Tips::LeftOut) return fail(command, facts::Version{});
  switch (built_in.action) {
    case BuiltInAction::Help:
      return fail(command, facts::HelpRequested{help_page(command, path())});
    case BuiltInAction::Version:
      break;
  }
  return fail(command, facts::Version{render_version(command)});
}

ParseError Walker::unknown_subcommand(const Command& command, std::string_view command_path,
                                      std::string_view word) const {
  facts::UnknownSubcommand facts{std::string(word), {}};
  if (tips_ == Tips::WorkedOut) {
    std::vector<std::string_view> names;
    for (const Command& sub : command.subcommands()) {
      if (!sub.is_hidden()) names.push_back(sub.name());
    }
    if (command.offers_help_command()) names.push_back(help_command.name);
    if (const auto similar = closest_name(word, names)) facts.suggestion = *similar;
  }
  return ParseError(std::move(facts)).with_command(command, command_path);
}

ParseError Walker::unknown_long(const Level& level, const Word& word) const {
  const Command& command = level.command;
  facts::UnknownSwitch facts{std::string(word.text), {}};
  if (tips_ == Tips::LeftOut) return fail(command, std::move(facts));
  // Only switches that may still be given: one already given, suggested,
  // would be refused as a conflict.
  std::vector<std::string_view> names;
  for (const Arg& arg : command.args()) {
    if (!arg.is_positional() && !arg.long_name().empty() && level.may_give(arg)) names.push_back(arg.long_name());
  }
  for (const BuiltInSwitch& built_in : built_in_switches(command)) names.push_back(built_in.long_name);
  if (const auto similar = closest_name(word.name, names)) {
    facts.suggestion = "--" + std::string(*similar);
  } else {
    facts.free_positional = free_positional(level, word.text);
  }
  return fail(command, std::move(facts));
}

ParseError Walker::unknown_short(const Level& level, const Word& word, std::size_t at) const {
  const std::string_view cluster = word.name;
  // Name the whole character when the byte starts a UTF-8 sequence, else the byte alone.
  const std::size_t length = std::max<std::size_t>(decode_utf8(cluster, at).length, 1);
  facts::UnknownSwitch facts{'-' + std::string(cluster.substr(at, length)), {}};
  if (tips_ == Tips::LeftOut) return fail(level.command, std::move(facts));
  std::vector<char> names;
  for (const Arg& arg : level.command.args()) {
    if (arg.short_name() != '\0' && level.may_give(arg)) names.push_back(arg.short_name());
  }
  for (const BuiltInSwitch& built_in : built_in_switches(level.command)) names.push_back(built_in.short_name);
  if (const auto similar = closest_short_name(cluster[at], names)) {
    facts.suggestion = {'-', *similar};
  } else if (at == 0) {
    // Switches before it in the cluster were known: the word was meant as switches.
    facts.free_positional = free_positional(level, word.text);
  }
  return fail(level.command, std::move(facts));
}

std::optional<facts::FreePositional> Walker::free_positional(const Level& level, std::string_view word) const {
  if (!level.has_positional_left()) return std::nullopt;
  const Arg& arg = level.command.args()[level.next_positional];
  // Accepted until check_tip has read on as if '--' stood before the word.
  const AsValue as_value = typed_value(arg, word) ? AsValue::Accepted : AsValue::Refused;
  return facts::FreePositional{std::string(word), positional_usage(arg), as_value, arg.type()};
}

namespace {

// Marks the tip of `error`, one that proposes a line, as one whose line would
// not do what it says. Out of line, so that the facts it copies take no room
// on the stack while the walker reads on to test that line.
[[gnu::noinline]] void mark_misread(ParseError& error, const Command& command, std::string_view command_path) {
  if (const auto* unknown = std::get_if<facts::UnknownSwitch>(&error.facts())) {
    facts::UnknownSwitch facts = *unknown;
    facts.free_positional->as_value = AsValue::Misread;
    error = ParseError(std::move(facts)).with_command(command, command_path);
  } else {
    facts::MissingValue facts = std::get<facts::MissingValue>(error.facts());
    facts.as_value = AsValue::Misread;
    error = ParseError(std::move(facts)).with_command(command, command_path);
  }
}

}  // namespace

// Out of line: walk(), whose frame every parse stands on, calls it only
// after an error.
[[gnu::noinline]] void Walker::check_tip(ParseError& error) {
  const auto* unknown = std::get_if<facts::UnknownSwitch>(&error.facts());
  const auto* missing = std::get_if<facts::MissingValue>(&error.facts());
  const bool separator =
      unknown != nullptr && unknown->free_positional && unknown->free_positional->as_value == AsValue::Accepted;
  const bool joined = missing != nullptr && missing->as_value == AsValue::Accepted;
  if (!separator && !joined) return;
  // Reading on may enter subcommands: the error stays rendered against the
  // command it was found in.
  const Command& command = open_->command;
  const std::string command_path = path();
  tips_ = Tips::LeftOut;
  if (separator ? separator_line_works() : joined_line_works()) return;
  mark_misread(error, command, command_path);
}

bool Walker::separator_line_works() {
  // After '--' every word is a value: a later word that would be read as a
  // switch, or as '--', would change its meaning.
  const auto later = words_.subspan(pos_ + 1);
  if (!std::ranges::all_of(later, [](std::string_view word) { return lex(word).kind == WordKind::Plain; })) {
    return false;
  }
  open_->after_separator = true;
  return rest_keeps_promise();
}

bool Walker::joined_line_works() {
  // The option ends the word that names it; the switches before it in a
  // cluster ("-a" of "-ac") are given already, as they are in "-ac-0".
  const Word word = lex(words_[pos_]);
  const Arg* arg = word.kind == WordKind::Long ? open_->command.find_long(word.name)
                                               : open_->command.find_short(word.name.back());
  if (store(*open_, *arg, words_[pos_ + 1])) return false;
  pos_ += 2;
  return rest_keeps_promise();
}

bool Walker::rest_keeps_promise() {
  const auto state = read_on(nullptr);
  // An option still waiting for its value lacks only a later word.
  return state && state->stop != WalkStop::HelpCommand && may_still_finish(*state->level);
}

// The value word was missing, or (when one follows) it looked like a switch
// and was not taken.
ParseError Walker::missing_value(const Command& command, const Arg& arg) const {
  facts::MissingValue facts{arg_display(arg), switch_name(arg), std::nullopt, {}, AsValue::Refused, arg.type()};
  if (pos_ + 1 < words_.size()) {
    facts.next_word = words_[pos_ + 1];
    facts.option_word = words_[pos_];
    // Accepted until check_tip has read on with the two joined.
    if (typed_value(arg, *facts.next_word)) facts.as_value = AsValue::Accepted;
  }
  return fail(command, std::move(facts));
}

ParseError Walker::unexpected_value(const Command& command, std::string_view switch_name,
                                    std::string_view value) const {
  return fail(command, facts::UnexpectedValue{std::string(value), std::string(switch_name)});
}

}  // namespace cmdline::detail
