// Reading words against a command definition, one at a time: the matcher
// that both the parse and the completion run, so that they cannot disagree
// on what a word means.
#pragma once

#include <cstdint>
#include <expected>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "vorn/cmdline/command.hpp"
#include "vorn/cmdline/error.hpp"
#include "vorn/cmdline/matches.hpp"
#include "lex.hpp"

namespace cmdline::detail {

using MaybeError = std::optional<ParseError>;

// Why a level's words ended.
enum class LevelEnd : std::uint8_t { WordsUsedUp, Descending };

// Where one command level stands while its words are read.
struct Level {
  Level(const Command& cmd, std::pmr::memory_resource* memory)
      : command(cmd), matches(memory), given_at(cmd.args().size(), 0, memory) {
    matches.reserve(cmd.args().size());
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
  // Whether the switch `arg` may be given now without a conflict: it was not
  // given yet, and no other member of a group it is exclusive with was.
  bool may_give(const Arg& arg) const;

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

// Whether `--name` is the built-in --help or --version of `command`, which
// are read before its own switches.
inline bool is_built_in_long(const Command& command, std::string_view name) {
  return name == "help" || (name == "version" && command.has_version());
}
// The same for one character of a cluster of short switches: -h or -V.
inline bool is_built_in_short(const Command& command, char name) {
  return name == 'h' || (name == 'V' && command.has_version());
}

// Where a walk stopped without an error.
enum class WalkEnd : std::uint8_t {
  WordsUsedUp,  // every word was read; the innermost level is still open
  HelpCommand,  // the built-in `help` was met; the words after it are not read yet
};

// What the words after the built-in `help` name.
struct HelpWords {
  enum class Stop : std::uint8_t {
    WordsUsedUp,  // every word named a subcommand (or `help` once)
    HelpSwitch,   // -h or --help: the help of `help` itself
    Unknown,      // `word` names nothing at `target`
  };
  Stop stop = Stop::WordsUsedUp;
  const Command* target = nullptr;  // the command whose help is wanted
  std::string target_path;          // "vorn live"
  bool at_help_command = false;     // `help` was named again: its own help is wanted
  std::string_view word;            // the word that stopped the reading (Unknown)
};

// A value inside the word that holds its switch: "--name=value", "-fvalue".
struct ValueInWord {
  const Arg* arg;
  std::size_t start;  // where the value starts in the word
};

class Walker {
 public:
  // `words` are the words after argument zero; `argv0` only names the
  // program in messages. Values and lists are drawn from `memory`.
  Walker(const Command& root, std::span<const std::string> words, std::optional<std::string_view> argv0,
         std::pmr::memory_resource* memory);

  // Reads the words from the root down, entering every subcommand named and
  // finishing every level it leaves. Stops at the first error (help and
  // version switches included), rendered against the command being read.
  std::expected<WalkEnd, ParseError> walk();

  // After WordsUsedUp: the innermost level, whose words are all read.
  Level& open_level() { return *open_; }
  // The checks of `level` that its end calls for, in their order: help on an
  // empty command, missing arguments, a missing subcommand, groups.
  MaybeError check(const Level& level, LevelEnd end) const;
  // After WordsUsedUp: checks the open level and gives the absent arguments
  // their defaults; then the matches of every level, nested, root first.
  std::expected<Matches, ParseError> finish_all();

  // After HelpCommand: reads the rest of the words as the `help` subcommand does.
  HelpWords read_help_words();
  // The request (or refusal) that those words make.
  ParseError help_outcome(const HelpWords& help) const;

  // The option whose value word was missing because the words ran out, or
  // null: set when the walk failed with MissingValue for that reason, and
  // when read_value_in_word met a cluster that ends in an option.
  const Arg* value_wanted() const { return value_wanted_; }

  // After WordsUsedUp: reads `word` as one more word of the open level, up
  // to a value it holds itself, and tells whose value it is; none when the
  // word holds no value or would be refused before it. Changes the open level.
  std::optional<ValueInWord> read_value_in_word(std::string_view word);

  // After WordsUsedUp: whether the open level's words already break an
  // exclusive group, which its end refuses whatever words follow.
  bool open_level_conflicts() const;

 private:
  // The subcommand to descend into, null when the words ran out or `help`
  // was met (help_met_), or the first error.
  std::expected<const Command*, ParseError> read_level(Level& level);
  MaybeError read_long(Level& level, const Word& word);
  MaybeError read_short(Level& level, const Word& word);
  MaybeError read_positional(Level& level, std::string_view text);
  MaybeError finish(Level& level, LevelEnd end);
  MaybeError check_groups(const Level& level) const;
  MaybeError fill_absent(Level& level) const;

  // Records that the switch `arg` was given by the current word; a second time is a conflict.
  MaybeError mark_switch(Level& level, const Arg& arg);
  // Converts `text` by the type of `arg` and adds it to the level's matches.
  MaybeError store(Level& level, const Arg& arg, std::string_view text);
  // The value of `arg` in the word after the current one, consumed and stored;
  // MissingValue when that word is missing or a switch.
  MaybeError store_next_word(Level& level, const Arg& arg);
  // The value of `arg` that `word` holds from byte `start` on; only noted
  // when reading up to a value in the word.
  MaybeError store_in_word(Level& level, const Arg& arg, const Word& word, std::size_t start);

  std::string path() const;
  ParseError fail(const Command& command, ErrorFacts facts) const;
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
  std::pmr::vector<Matches> levels_;        // the finished matches of each level left behind
  std::optional<Level> open_;               // the level being read
  bool help_met_ = false;
  const Arg* value_wanted_ = nullptr;
  bool stop_at_value_in_word_ = false;
  std::optional<ValueInWord> value_in_word_;
};

}  // namespace cmdline::detail
