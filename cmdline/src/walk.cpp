/*
 * Reads command-line words against a tree of commands, one Level per command, and ends in nested
 * matches or in an error; requests for help and version travel as errors too. walk() opens a level
 * and read_level passes each word to the long, short or positional reader, which marks the
 * argument as given and stores its converted value. A level left for a subcommand is finished at
 * once, while the innermost stays in open_ until finish_all. All readers share pos_, and the one
 * that takes an option's value from the next word moves it on.
 */
#include "walk.hpp"

#include <algorithm>
#include <vector>

#include "vorn/cmdline/help.hpp"
#include "vorn/cmdline/parse.hpp"
#include "vorn/cmdline/suggest.hpp"
#include "vorn/cmdline/utf8.hpp"
#include "convert.hpp"
#include "display.hpp"

namespace cmdline::detail {
namespace {

// How a list of missing arguments names one: as usage shows a positional, as
// help shows a switch.
std::string usage_name(const Arg& arg) {
  return arg.is_positional() ? positional_usage(arg) : arg_display(arg);
}

}  // namespace

// `arg` must be an element of command.args() and not a copy: index_of subtracts addresses, and the
// loop below tells `arg` from the other members by address.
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

Walker::Walker(const Command& root, std::span<const std::string> words, std::optional<std::string_view> argv0,
               std::pmr::memory_resource* memory)
    : root_(root), words_(words), argv0_(argv0), memory_(memory), chain_(memory), levels_(memory) {}

std::expected<WalkEnd, ParseError> Walker::walk() {
  const Command* command = &root_;
  for (;;) {
    // The command joins chain_ before its words are read, so that path() already names it in any
    // error they cause.
    chain_.push_back(command);
    open_.emplace(*command, memory_);
    auto next = read_level(*open_);
    if (!next) return std::unexpected(std::move(next.error()));
    // A null command stands for two different ends, which help_met_ tells apart. The level is left
    // open and unchecked in both, so that the caller can still inspect it or read one more word.
    if (*next == nullptr) return help_met_ ? WalkEnd::HelpCommand : WalkEnd::WordsUsedUp;
    // The parent is checked before any word of the subcommand is read, so its missing arguments
    // are reported ahead of errors further down. Its matches are moved out before the next emplace
    // destroys the level.
    if (MaybeError error = finish(*open_, LevelEnd::Descending)) return std::unexpected(std::move(*error));
    levels_.push_back(std::move(open_->matches));
    command = *next;
  }
}

// Moves the matches out of the open level and out of levels_, so it can serve a walk only once.
std::expected<Matches, ParseError> Walker::finish_all() {
  if (MaybeError error = finish(*open_, LevelEnd::WordsUsedUp)) return std::unexpected(std::move(*error));
  levels_.push_back(std::move(open_->matches));
  // Nest each level's matches into its parent, innermost first.
  while (levels_.size() > 1) {
    Matches child = std::move(levels_.back());
    levels_.pop_back();
    // After pop_back the size equals the index of the level just removed, and chain_ runs parallel
    // to levels_. With three levels, the first round removes index 2, names it by chain_[2] and
    // nests it into level 1.
    levels_.back().set_subcommand(chain_[levels_.size()]->name(), std::move(child));
  }
  return std::move(levels_.front());
}

std::expected<const Command*, ParseError> Walker::read_level(Level& level) {
  const Command& command = level.command;
  // pos_ is not reset here: a subcommand's level goes on from the word after its name.
  for (; pos_ < words_.size(); ++pos_) {
    const std::string_view text = words_[pos_];
    // After the separator, or once a trailing positional has begun, words are no longer lexed, so
    // "-x", "--" or a subcommand's name is taken as a plain value.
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
        // Subcommand names count only until the level takes its first positional; after that the
        // same word is a value. A subcommand that the command itself defines as "help" is found
        // before the built-in one.
        if (!level.took_positional && !command.subcommands().empty()) {
          if (const Command* sub = command.find_subcommand(text)) {
            // Returning skips the loop's own increment, so the name must be stepped over here or
            // the next level would read it again.
            ++pos_;
            return sub;
          }
          if (text == "help" && command.offers_help_command()) {
            ++pos_;
            help_met_ = true;
            return nullptr;
          }
          // With a positional still free, an unmatched word becomes its value, so a mistyped
          // subcommand is reported as such only when no positional could take it.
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
  if (is_built_in_long(command, word.name)) {
    // Two bytes are added for the dashes: "--help=x" has the name "help", so the first six bytes,
    // "--help", are reported as the switch.
    if (word.has_value) return unexpected_value(command, word.text.substr(0, word.name.size() + 2), word.value);
    if (word.name == "help") return help_requested(command);
    return version_requested(command);
  }
  const Arg* arg = command.find_long(word.name);
  if (arg == nullptr) return unknown_long(command, word);
  // The switch is marked before its value is looked at, so a repeated option is reported as a
  // conflict even when its second value is missing or malformed.
  if (MaybeError error = mark_switch(level, *arg)) return error;
  if (arg->is_flag()) {
    if (word.has_value) return unexpected_value(command, arg_display(*arg), word.value);
    return store(level, *arg, {});
  }
  // The value is the tail of the word, so its start is the difference in length: "--name=value"
  // has 12 bytes, the value 5, and it starts at 7.
  if (word.has_value) return store_in_word(level, *arg, word, word.text.size() - word.value.size());
  return store_next_word(level, *arg);
}

// Walks the cluster byte by byte, storing flags as it goes until a character asks for help or the
// version, is unknown, or is an option. Offsets in the cluster are one less than in the word
// because of the dash: in "-vofile", with `v` a flag and `o` an option at index 1, the value
// starts at byte 1 + 2 = 3, giving "file".
MaybeError Walker::read_short(Level& level, const Word& word) {
  const Command& command = level.command;
  const std::string_view cluster = word.name;
  for (std::size_t i = 0; i < cluster.size(); ++i) {
    const char c = cluster[i];
    if (is_built_in_short(command, c)) return c == 'h' ? help_requested(command) : version_requested(command);
    const Arg* arg = command.find_short(c);
    if (arg == nullptr) return unknown_short(command, cluster, i);
    if (MaybeError error = mark_switch(level, *arg)) return error;
    if (arg->is_flag()) {
      if (MaybeError error = store(level, *arg, {})) return error;
      continue;
    }
    // An option ends the cluster: the rest of the word, or else the next word, is its value.
    if (i + 1 < cluster.size()) return store_in_word(level, *arg, word, i + 2);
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
  // A trailing positional keeps next_positional on itself, so each later word of the level comes
  // back to it; any other takes one word and hands over to the next positional.
  if (arg.is_trailing()) {
    level.trailing_open = true;
  } else {
    level.next_positional = level.first_positional_from(level.next_positional + 1);
  }
  std::size_t& given = level.given_at[level.index_of(arg)];
  // Only the first word of a trailing positional is recorded, because check_groups orders
  // arguments by where they were first given. The added one keeps word 0 distinct from "not
  // given".
  if (given == 0) given = pos_ + 1;
  return store(level, arg, text);
}

MaybeError Walker::mark_switch(Level& level, const Arg& arg) {
  std::size_t& given = level.given_at[level.index_of(arg)];
  if (given != 0) {
    // The empty second name stands for a switch that clashes with itself; check_groups fills in
    // both names when two members of a group clash.
    return fail(level.command, facts::Conflict{arg_display(arg), {}});
  }
  given = pos_ + 1;
  return std::nullopt;
}

MaybeError Walker::store(Level& level, const Arg& arg, std::string_view text) {
  // Set before the conversion and for flags as well; check() reads it to decide whether the
  // command counts as empty.
  level.anything_given = true;
  auto value = convert_value(arg, text);
  if (!value) return attach(level.command, std::move(value.error()));
  level.matches.add(arg.id(), std::move(*value));
  return std::nullopt;
}

MaybeError Walker::store_next_word(Level& level, const Arg& arg) {
  // After a walk that used up the words, pos_ equals words_.size(), so an option that ends the
  // cluster given to read_value_in_word also arrives here.
  if (pos_ + 1 >= words_.size()) {
    value_wanted_ = &arg;
    return missing_value(level.command, arg);
  }
  const std::string_view next = words_[pos_ + 1];
  // Any word that lex does not call plain is refused as a value and left unread, the separator
  // included. Such a value has to be joined to its switch, as in "--name=-x".
  if (lex(next).kind != WordKind::Plain) return missing_value(level.command, arg);
  // Moves onto the value itself; the loop in read_level then steps past it.
  ++pos_;
  return store(level, arg, next);
}

MaybeError Walker::store_in_word(Level& level, const Arg& arg, const Word& word, std::size_t start) {
  // The value is noted without being converted, so even one that the type would refuse is reported
  // to the caller.
  if (stop_at_value_in_word_) {
    value_in_word_ = ValueInWord{&arg, start};
    return std::nullopt;
  }
  return store(level, arg, word.text.substr(start));
}

// Runs the ordinary switch readers on a word outside words_, with store_in_word set to note the
// value and stop. Flags ahead of the option in a cluster are really stored and marked, so the open
// level is no longer the one the walk left.
std::optional<ValueInWord> Walker::read_value_in_word(std::string_view text) {
  const Word word = lex(text);
  stop_at_value_in_word_ = true;
  value_in_word_.reset();
  MaybeError error;
  if (word.kind == WordKind::Long) error = read_long(*open_, word);
  if (word.kind == WordKind::Short) error = read_short(*open_, word);
  // Lowered again before any return, or later values joined to their switch would be noted and not
  // stored.
  stop_at_value_in_word_ = false;
  if (error || !value_in_word_) return std::nullopt;
  // Exclusive groups are checked when a level ends; a conflict there would refuse the word too.
  if (open_level_conflicts()) return std::nullopt;
  return value_in_word_;
}

bool Walker::open_level_conflicts() const {
  const MaybeError error = check_groups(*open_);
  return error && error->kind() == ErrorKind::ArgumentConflict;
}

// The checks see only what the words gave. fill_absent leaves given_at alone, so a default neither
// satisfies a required group nor conflicts in an exclusive one.
MaybeError Walker::finish(Level& level, LevelEnd end) {
  if (MaybeError error = check(level, end)) return error;
  return fill_absent(level);
}

MaybeError Walker::check(const Level& level, LevelEnd end) const {
  const Command& command = level.command;
  // Tested first, since an empty command that also lacks required arguments would otherwise report
  // those in place of its help page.
  if (end == LevelEnd::WordsUsedUp && command.shows_help_when_empty() && !level.anything_given) {
    return fail(command, facts::HelpOnEmpty{help_page(command, path())});
  }

  facts::MissingArguments missing;
  for (const Arg& arg : command.args()) {
    // A default satisfies a required argument. The others that are missing are gathered so that
    // one error names them together.
    if (!arg.is_required() || arg.has_default() || level.was_given(arg)) continue;
    missing.arguments.push_back(usage_name(arg));
  }
  if (!missing.arguments.empty()) return fail(command, std::move(missing));

  // Entering a subcommand would have finished this level as Descending, so WordsUsedUp here means
  // that none was named.
  if (end == LevelEnd::WordsUsedUp && command.is_subcommand_required()) {
    return fail(command, facts::MissingSubcommand{path()});
  }
  return check_groups(level);
}

MaybeError Walker::check_groups(const Level& level) const {
  const Command& command = level.command;
  const auto args = command.args();
  for (const ArgGroup& group : command.groups()) {
    // A group that is optional and allows several members has no rule to break.
    if (group.multiple == GroupMembers::Several && group.presence == GroupPresence::Optional) continue;
    const Arg* first = nullptr;   // the member given earliest
    const Arg* second = nullptr;  // the member given next
    for (std::string_view id : group.members) {
      for (const Arg& arg : args) {
        if (arg.id() != id || !level.was_given(arg)) continue;
        const std::size_t at = level.given_at[level.index_of(arg)];
        // Keeps the two earliest members whatever order the group lists them in. With positions 5,
        // 2, 3, `first` is 5, then 2 with 5 moved to `second`, then 3 replaces 5, so the conflict
        // names the member at 3 against the one at 2. Flags of one cluster share a position; the
        // strict comparison then leaves the one listed earlier in front.
        if (first == nullptr || at < level.given_at[level.index_of(*first)]) {
          second = first;
          first = &arg;
        } else if (second == nullptr || at < level.given_at[level.index_of(*second)]) {
          second = &arg;
        }
      }
    }
    if (group.presence == GroupPresence::Required && first == nullptr) {
      facts::MissingArguments missing{{}, Needed::OneOf};
      for (std::string_view id : group.members) {
        for (const Arg& arg : args) {
          if (arg.id() == id) missing.arguments.push_back(usage_name(arg));
        }
      }
      return fail(command, std::move(missing));
    }
    if (group.multiple == GroupMembers::AtMostOne && second != nullptr) {
      return fail(command, facts::Conflict{arg_display(*second), arg_display(*first)});
    }
  }
  return std::nullopt;
}

// Absent flags become false and absent arguments with a default get it,
// converted like a given value.
MaybeError Walker::fill_absent(Level& level) const {
  for (const Arg& arg : level.command.args()) {
    if (level.was_given(arg)) continue;
    if (arg.is_flag()) {
      level.matches.add(arg.id(), Value(false));
    } else if (arg.has_default()) {
      auto value = convert_value(arg, arg.default_value());
      // A default that does not convert shows up only when its argument is left out, because given
      // arguments are skipped above.
      if (!value) return attach(level.command, std::move(value.error()));
      level.matches.add(arg.id(), std::move(*value));
    }
  }
  return std::nullopt;
}

// Starts from the command where `help` was met, with pos_ already past that word, and descends one
// subcommand per word. Neither chain_ nor open_ changes; the target and its path are tracked in
// the result, whose `word` is a view into words_.
HelpWords Walker::read_help_words() {
  HelpWords help;
  help.target = chain_.back();
  help.target_path = path();
  for (; pos_ < words_.size(); ++pos_) {
    const std::string_view word = words_[pos_];
    if (word == "-h" || word == "--help") {
      help.stop = HelpWords::Stop::HelpSwitch;
      help.word = word;
      return help;
    }
    // Once `help` has been named again, nothing may follow it but a help switch: for "help live
    // help x" the target stays at "live" and "x" ends the reading as unknown.
    const Command* sub = help.at_help_command ? nullptr : help.target->find_subcommand(word);
    if (sub != nullptr) {
      help.target = sub;
      help.target_path += ' ';
      help.target_path += sub->name();
    } else if (!help.at_help_command && word == "help" && help.target->offers_help_command()) {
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
      // Uses the path gathered with the target, because chain_ still ends at the command where
      // `help` was met and path() would leave out the names read since.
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
  // Starts at 1 because the root is already named, by argv0 when there is one. With "live" entered
  // under a program called "vorn", the result is "vorn live".
  for (std::size_t i = 1; i < chain_.size(); ++i) {
    out += ' ';
    out += chain_[i]->name();
  }
  return out;
}

ParseError Walker::fail(const Command& command, ErrorFacts facts) const {
  return ParseError(std::move(facts)).with_command(command, path());
}

ParseError Walker::attach(const Command& command, ParseError error) const {
  error.with_command(command, path());
  return error;
}

ParseError Walker::help_requested(const Command& command) const {
  return fail(command, facts::HelpRequested{help_page(command, path())});
}

ParseError Walker::version_requested(const Command& command) const {
  return fail(command, facts::Version{render_version(command)});
}

// Takes the path as a parameter because the words after `help` can reach a command that was never
// entered. Hidden subcommands are not suggested, and the built-in `help` is a candidate only where
// the command offers it.
ParseError Walker::unknown_subcommand(const Command& command, std::string_view command_path,
                                      std::string_view word) const {
  std::vector<std::string_view> names;
  for (const Command& sub : command.subcommands()) {
    if (!sub.is_hidden()) names.push_back(sub.name());
  }
  if (command.offers_help_command()) names.push_back("help");
  facts::UnknownSubcommand facts{std::string(word), {}};
  if (const auto similar = closest_name(word, names)) facts.suggestion = *similar;
  return ParseError(std::move(facts)).with_command(command, command_path);
}

ParseError Walker::unknown_long(const Command& command, const Word& word) const {
  std::vector<std::string_view> names;
  for (const Arg& arg : command.args()) {
    if (!arg.is_positional() && !arg.long_name().empty()) names.push_back(arg.long_name());
  }
  // "help" is a candidate for every command and "version" only for one that has a version,
  // matching what is_built_in_long accepts.
  names.push_back("help");
  if (command.has_version()) names.push_back("version");
  // The error carries the whole word, with any "=value", while the suggestion is sought by the
  // name alone.
  facts::UnknownSwitch facts{std::string(word.text), {}};
  if (const auto similar = closest_name(word.name, names)) facts.suggestion = "--" + std::string(*similar);
  return fail(command, std::move(facts));
}

ParseError Walker::unknown_short(const Command& command, std::string_view cluster, std::size_t at) const {
  // Name the whole character when the byte starts a UTF-8 sequence, else the byte alone.
  const std::size_t length = std::max<std::size_t>(decode_utf8(cluster, at).length, 1);
  return fail(command, facts::UnknownSwitch{'-' + std::string(cluster.substr(at, length)), {}});
}

// The value word was missing, or (when one follows) it looked like a switch
// and was not taken.
ParseError Walker::missing_value(const Command& command, const Arg& arg) const {
  facts::MissingValue facts{arg_display(arg), switch_name(arg), std::nullopt, false, arg.type()};
  // pos_ still stands on the switch, since store_next_word refuses a word before moving onto it.
  // The trial conversion only tells whether the refused word would have fitted the argument's
  // type; its value is dropped.
  if (pos_ + 1 < words_.size()) {
    const std::string_view next = words_[pos_ + 1];
    facts.next_word = std::string(next);
    facts.next_word_fits = convert_value(arg, next).has_value();
  }
  return fail(command, std::move(facts));
}

ParseError Walker::unexpected_value(const Command& command, std::string_view switch_name,
                                    std::string_view value) const {
  return fail(command, facts::UnexpectedValue{std::string(value), std::string(switch_name)});
}

}  // namespace cmdline::detail
