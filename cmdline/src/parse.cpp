#include "cmdline/parse.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "cmdline/help.hpp"
#include "cmdline/suggest.hpp"
#include "cmdline/utf8.hpp"
#include "convert.hpp"
#include "display.hpp"
#include "lex.hpp"

namespace cmdline {
namespace {

using detail::Word;
using detail::WordKind;

using MaybeError = std::optional<ParseError>;

// How a list of missing arguments names one: as usage shows a positional, as
// help shows a switch.
std::string usage_name(const Arg& arg) {
  return arg.is_positional() ? detail::positional_usage(arg) : detail::arg_display(arg);
}

// Why a level's words ended.
enum class LevelEnd : std::uint8_t { WordsUsedUp, Descending };

// Where one command level stands while its words are read.
struct Level {
  Level(const Command& cmd, std::pmr::memory_resource* memory)
      : command(cmd), matches(memory), given_at(cmd.args().size(), 0, memory) {
    for (const Arg& arg : cmd.args()) matches.declare(arg.id(), arg.type());
    next_positional = first_positional_from(0);
  }

  // Index in the command's args of the first positional at or after `from`;
  // the number of args when there is none.
  std::size_t first_positional_from(std::size_t from) const {
    const auto args = command.args();
    while (from < args.size() && !args[from].is_positional()) ++from;
    return from;
  }
  bool has_positional_left() const { return next_positional < command.args().size(); }
  std::size_t index_of(const Arg& arg) const { return static_cast<std::size_t>(&arg - command.args().data()); }
  bool was_given(const Arg& arg) const { return given_at[index_of(arg)] != 0; }

  const Command& command;
  Matches matches;
  // Per argument: one more than the index of the word that first gave it; 0 when not given.
  std::pmr::vector<std::size_t> given_at;
  std::size_t next_positional = 0;
  bool took_positional = false;
  bool trailing_open = false;
  bool after_separator = false;
  bool anything_given = false;
};

class Parser {
 public:
  Parser(const Command& root, std::span<const std::string> words, std::optional<std::string_view> argv0,
         std::pmr::memory_resource* memory)
      : root_(root), words_(words), argv0_(argv0), memory_(memory), chain_(memory), levels_(memory) {}

  std::expected<Matches, ParseError> run();

 private:
  // The subcommand to descend into, null when the words ran out, or the first error.
  std::expected<const Command*, ParseError> read_level(Level& level);
  MaybeError read_long(Level& level, const Word& word);
  MaybeError read_short(Level& level, const Word& word);
  MaybeError read_positional(Level& level, std::string_view text);
  // The checks and defaults of a level whose words are read, in their order.
  MaybeError finish(Level& level, LevelEnd end);
  MaybeError check_groups(const Level& level) const;
  MaybeError fill_absent(Level& level) const;
  ParseError help_mode(const Command& command);

  // Records that the switch `arg` was given by the current word; a second time is a conflict.
  MaybeError mark_switch(Level& level, const Arg& arg);
  // Converts `text` by the type of `arg` and adds it to the level's matches.
  MaybeError store(Level& level, const Arg& arg, std::string_view text);
  // The value word after the current one, consumed; none when it is missing or a switch.
  std::optional<std::string_view> take_value_word();

  std::string path() const;
  ParseError fail(const Command& command, ErrorKind kind, ErrorFacts facts) const;
  ParseError attach(const Command& command, ParseError error) const;
  ParseError help_requested(const Command& command) const;
  ParseError unknown_subcommand(const Command& command, std::string_view command_path, std::string_view word) const;
  ParseError unknown_long(const Command& command, const Word& word) const;
  ParseError unknown_short(const Command& command, std::string_view cluster, std::size_t at) const;
  ParseError version_requested(const Command& command) const;
  ParseError missing_value(const Command& command, const Arg& arg) const;
  ParseError unexpected_value(const Command& command, std::string_view switch_name, std::string_view value) const;

  const Command& root_;
  std::span<const std::string> words_;
  std::optional<std::string_view> argv0_;  // names the program in messages only
  std::pmr::memory_resource* memory_;
  std::size_t pos_ = 0;                     // index in words_ of the word being read
  std::pmr::vector<const Command*> chain_;  // the commands entered so far, root first
  std::pmr::vector<Matches> levels_;        // the finished matches of each entered command
};

std::expected<Matches, ParseError> Parser::run() {
  const Command* command = &root_;
  while (command != nullptr) {
    chain_.push_back(command);
    Level level(*command, memory_);
    auto next = read_level(level);
    if (!next) return std::unexpected(std::move(next.error()));
    if (MaybeError error = finish(level, *next != nullptr ? LevelEnd::Descending : LevelEnd::WordsUsedUp)) return std::unexpected(std::move(*error));
    levels_.push_back(std::move(level.matches));
    command = *next;
  }
  // Nest each level's matches into its parent, innermost first.
  while (levels_.size() > 1) {
    Matches child = std::move(levels_.back());
    levels_.pop_back();
    levels_.back().set_subcommand(chain_[levels_.size()]->name(), std::move(child));
  }
  return std::move(levels_.front());
}

std::expected<const Command*, ParseError> Parser::read_level(Level& level) {
  const Command& command = level.command;
  for (; pos_ < words_.size(); ++pos_) {
    const std::string_view text = words_[pos_];
    if (level.after_separator || level.trailing_open) {
      if (MaybeError error = read_positional(level, text)) return std::unexpected(std::move(*error));
      continue;
    }
    const Word word = detail::lex(text);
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
          if (text == "help" && command.offers_help_command()) {
            ++pos_;
            return std::unexpected(help_mode(command));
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

MaybeError Parser::read_long(Level& level, const Word& word) {
  const Command& command = level.command;
  const bool is_help = word.name == "help";
  if (is_help || (word.name == "version" && command.has_version())) {
    if (word.has_value) return unexpected_value(command, word.text.substr(0, word.name.size() + 2), word.value);
    if (is_help) return help_requested(command);
    return version_requested(command);
  }
  const Arg* arg = command.find_long(word.name);
  if (arg == nullptr) return unknown_long(command, word);
  if (MaybeError error = mark_switch(level, *arg)) return error;
  if (arg->is_flag()) {
    if (word.has_value) return unexpected_value(command, detail::arg_display(*arg), word.value);
    return store(level, *arg, {});
  }
  if (word.has_value) return store(level, *arg, word.value);
  const std::optional<std::string_view> value = take_value_word();
  if (!value) return missing_value(command, *arg);
  return store(level, *arg, *value);
}

MaybeError Parser::read_short(Level& level, const Word& word) {
  const Command& command = level.command;
  const std::string_view cluster = word.name;
  for (std::size_t i = 0; i < cluster.size(); ++i) {
    const char c = cluster[i];
    if (c == 'h') return help_requested(command);
    if (c == 'V' && command.has_version()) return version_requested(command);
    const Arg* arg = command.find_short(c);
    if (arg == nullptr) return unknown_short(command, cluster, i);
    if (MaybeError error = mark_switch(level, *arg)) return error;
    if (arg->is_flag()) {
      if (MaybeError error = store(level, *arg, {})) return error;
      continue;
    }
    // An option ends the cluster: the rest of the word, or else the next word, is its value.
    if (i + 1 < cluster.size()) return store(level, *arg, cluster.substr(i + 1));
    const std::optional<std::string_view> value = take_value_word();
    if (!value) return missing_value(command, *arg);
    return store(level, *arg, *value);
  }
  return std::nullopt;
}

MaybeError Parser::read_positional(Level& level, std::string_view text) {
  const Command& command = level.command;
  if (!level.has_positional_left()) {
    return fail(command, ErrorKind::UnexpectedArgument, facts::UnknownWord{std::string(text), {}});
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

MaybeError Parser::mark_switch(Level& level, const Arg& arg) {
  std::size_t& given = level.given_at[level.index_of(arg)];
  if (given != 0) {
    return fail(level.command, ErrorKind::ArgumentConflict, facts::Conflict{detail::arg_display(arg), {}});
  }
  given = pos_ + 1;
  return std::nullopt;
}

MaybeError Parser::store(Level& level, const Arg& arg, std::string_view text) {
  level.anything_given = true;
  auto value = detail::convert_value(arg, text);
  if (!value) return attach(level.command, std::move(value.error()));
  level.matches.add(arg.id(), std::move(*value));
  return std::nullopt;
}

std::optional<std::string_view> Parser::take_value_word() {
  if (pos_ + 1 >= words_.size()) return std::nullopt;
  const std::string_view next = words_[pos_ + 1];
  if (detail::lex(next).kind != WordKind::Plain) return std::nullopt;
  ++pos_;
  return next;
}

MaybeError Parser::finish(Level& level, LevelEnd end) {
  const Command& command = level.command;
  if (end == LevelEnd::WordsUsedUp && command.shows_help_when_empty() && !level.anything_given) {
    return fail(command, ErrorKind::HelpOnEmpty, help_page(command, path()));
  }

  facts::MissingArguments missing;
  for (const Arg& arg : command.args()) {
    if (!arg.is_required() || arg.has_default() || level.was_given(arg)) continue;
    missing.arguments.push_back(usage_name(arg));
  }
  if (!missing.arguments.empty()) return fail(command, ErrorKind::ArgumentMissing, std::move(missing));

  if (end == LevelEnd::WordsUsedUp && command.is_subcommand_required()) {
    return fail(command, ErrorKind::NoSubcommand, facts::MissingSubcommand{path()});
  }
  if (MaybeError error = check_groups(level)) return error;
  return fill_absent(level);
}

MaybeError Parser::check_groups(const Level& level) const {
  const Command& command = level.command;
  const auto args = command.args();
  for (const ArgGroup& group : command.groups()) {
    if (group.multiple == GroupMembers::Several && group.presence == GroupPresence::Optional) continue;
    const Arg* first = nullptr;   // the member given earliest
    const Arg* second = nullptr;  // the member given next
    for (std::string_view id : group.members) {
      for (const Arg& arg : args) {
        if (arg.id() != id || !level.was_given(arg)) continue;
        const std::size_t at = level.given_at[level.index_of(arg)];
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
      return fail(command, ErrorKind::ArgumentMissing, std::move(missing));
    }
    if (group.multiple == GroupMembers::AtMostOne && second != nullptr) {
      return fail(command, ErrorKind::ArgumentConflict,
                  facts::Conflict{detail::arg_display(*second), detail::arg_display(*first)});
    }
  }
  return std::nullopt;
}

// Absent flags become false and absent arguments with a default get it,
// converted like a given value.
MaybeError Parser::fill_absent(Level& level) const {
  for (const Arg& arg : level.command.args()) {
    if (level.was_given(arg)) continue;
    if (arg.is_flag()) {
      level.matches.add(arg.id(), Value(false));
    } else if (arg.has_default()) {
      auto value = detail::convert_value(arg, arg.default_value());
      if (!value) return attach(level.command, std::move(value.error()));
      level.matches.add(arg.id(), std::move(*value));
    }
  }
  return std::nullopt;
}

ParseError Parser::help_mode(const Command& command) {
  const Command* target = &command;
  std::string target_path = path();
  bool at_help_command = false;  // the last word named the built-in `help` itself
  for (; pos_ < words_.size(); ++pos_) {
    const std::string_view word = words_[pos_];
    if (word == "-h" || word == "--help") {
      // Asks for the help of the `help` being run, as `help help` does.
      return ParseError(ErrorKind::HelpRequested, help_command_page(path())).with_command(command, path());
    }
    const Command* sub = at_help_command ? nullptr : target->find_subcommand(word);
    if (sub != nullptr) {
      target = sub;
      target_path += ' ';
      target_path += sub->name();
    } else if (!at_help_command && word == "help" && target->offers_help_command()) {
      at_help_command = true;
    } else {
      return unknown_subcommand(*target, target_path, word);
    }
  }
  if (at_help_command) {
    return ParseError(ErrorKind::HelpRequested, help_command_page(target_path)).with_command(*target, target_path);
  }
  return ParseError(ErrorKind::HelpRequested, help_page(*target, target_path)).with_command(*target, target_path);
}

std::string Parser::path() const {
  std::string out(argv0_ ? program_name(*argv0_, root_.name()) : root_.name());
  for (std::size_t i = 1; i < chain_.size(); ++i) {
    out += ' ';
    out += chain_[i]->name();
  }
  return out;
}

ParseError Parser::fail(const Command& command, ErrorKind kind, ErrorFacts facts) const {
  return ParseError(kind, std::move(facts)).with_command(command, path());
}

ParseError Parser::attach(const Command& command, ParseError error) const {
  error.with_command(command, path());
  return error;
}

ParseError Parser::help_requested(const Command& command) const {
  return fail(command, ErrorKind::HelpRequested, help_page(command, path()));
}

ParseError Parser::version_requested(const Command& command) const {
  return fail(command, ErrorKind::VersionRequested, facts::Message{render_version(command)});
}

ParseError Parser::unknown_subcommand(const Command& command, std::string_view command_path,
                                      std::string_view word) const {
  std::vector<std::string_view> names;
  for (const Command& sub : command.subcommands()) {
    if (!sub.is_hidden()) names.push_back(sub.name());
  }
  if (command.offers_help_command()) names.push_back("help");
  facts::UnknownWord facts{std::string(word), {}};
  if (const auto similar = closest_name(word, names)) facts.suggestion = *similar;
  return ParseError(ErrorKind::UnknownSubcommand, std::move(facts)).with_command(command, command_path);
}

ParseError Parser::unknown_long(const Command& command, const Word& word) const {
  std::vector<std::string_view> names;
  for (const Arg& arg : command.args()) {
    if (!arg.is_positional() && !arg.long_name().empty()) names.push_back(arg.long_name());
  }
  names.push_back("help");
  if (command.has_version()) names.push_back("version");
  facts::UnknownWord facts{std::string(word.text), {}};
  if (const auto similar = closest_name(word.name, names)) facts.suggestion = "--" + std::string(*similar);
  return fail(command, ErrorKind::UnknownSwitch, std::move(facts));
}

ParseError Parser::unknown_short(const Command& command, std::string_view cluster, std::size_t at) const {
  // Name the whole character when the byte starts a UTF-8 sequence, else the byte alone.
  const std::size_t length = std::max<std::size_t>(decode_utf8(cluster, at).length, 1);
  return fail(command, ErrorKind::UnknownSwitch, facts::UnknownWord{'-' + std::string(cluster.substr(at, length)), {}});
}

// The value word was missing, or (when one follows) it looked like a switch
// and was not taken.
ParseError Parser::missing_value(const Command& command, const Arg& arg) const {
  facts::MissingValue facts{detail::arg_display(arg), detail::switch_name(arg), std::nullopt, false, arg.type()};
  if (pos_ + 1 < words_.size()) {
    const std::string_view next = words_[pos_ + 1];
    facts.next_word = std::string(next);
    facts.next_word_fits = detail::convert_value(arg, next).has_value();
  }
  return fail(command, ErrorKind::MissingValue, std::move(facts));
}

ParseError Parser::unexpected_value(const Command& command, std::string_view switch_name,
                                    std::string_view value) const {
  return fail(command, ErrorKind::UnexpectedValue,
              facts::UnexpectedValue{std::string(value), std::string(switch_name)});
}

}  // namespace

std::expected<Matches, ParseError> parse(const Command& root, std::span<const std::string> args,
                                         std::pmr::memory_resource* memory) {
  if (args.empty()) return Parser(root, args, std::nullopt, memory).run();
  return Parser(root, args.subspan(1), args.front(), memory).run();
}

}  // namespace cmdline
