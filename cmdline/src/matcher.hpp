// The matcher: reads words against a command definition, one at a time, from
// the root down (the walk). Both the parse and the completion run it, so that
// they cannot disagree on what a word means: the parse turns the state a walk
// ends in into Matches or an error, the completion asks what the word after
// that state may be.
#pragma once

#include <cstdint>
#include <expected>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "vorn/cmdline/built_ins.hpp"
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
  // The option that the last word named and whose value word is missing
  // because the words ran out; null otherwise.
  const Arg* awaiting_value = nullptr;
};

// Whether `arg` is required at `level` and was not given.
inline bool is_missing(const Level& level, const Arg& arg) {
  return arg.is_required() && !arg.has_default() && !level.was_given(arg);
}

// A group whose rule the given arguments break.
struct GroupBreach {
  const ArgGroup* group;
  const Arg* first;   // the member given earliest; null when a required group has none
  const Arg* second;  // the member given next, which an exclusive group refuses; or null
  bool is_conflict() const { return second != nullptr; }
};

// The first group of `command` that the arguments given at `given_at` (per
// argument, as in Level) break: a required group with no member given, or an
// exclusive group with two.
std::optional<GroupBreach> find_group_breach(const Command& command, std::span<const std::size_t> given_at);

// Whether `level`, its words all read, may end without an error once more
// words are put after them: nothing is missing that those words could not
// give, and no group is broken beyond repair.
bool may_still_finish(const Level& level);

// Whether the words of `level` may end here to enter a subcommand: nothing
// required is missing and no group is broken.
bool may_leave(const Level& level);

// Where a walk stopped without an error.
enum class WalkStop : std::uint8_t {
  WordsUsedUp,  // every word was read; the innermost level is still open
  ValueWanted,  // the last word named an option whose value word is missing
  HelpCommand,  // the built-in `help` was met; the words after it are not read yet
};

// The state a walk ends in.
struct WalkState {
  WalkStop stop;
  const Level* level;             // the innermost level entered
  const Arg* value_of = nullptr;  // ValueWanted: the option waiting for its value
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

// What a word may be after the words of an open level, for completing it:
// any mix of these, or nothing when the word would be refused whatever it
// turns out to be.
struct WordRoles {
  bool subcommand = false;        // the name of a subcommand (or `help`)
  bool switch_name = false;       // a switch, when the word starts with '-' or nothing else may stand
  const Arg* value_of = nullptr;  // a value of this argument: a positional, or an option's
                                  // value in the word that names it ("--file=x", "-fx")
  std::size_t value_start = 0;    // where that value starts in the word
};

// What `word` may be as the next word of `level`, whose words are all read.
// Pure: reads the level without changing it.
WordRoles classify_word(const Level& level, std::string_view word);

class Walker {
 public:
  // `words` are the words after argument zero; `argv0` only names the
  // program in messages. Values and lists are drawn from `memory`.
  Walker(const Command& root, std::span<const std::string> words, std::optional<std::string_view> argv0,
         std::pmr::memory_resource* memory);

  // Reads the words from the root down, entering every subcommand named and
  // finishing every level it leaves. Stops at the first error (help and
  // version switches included), rendered against the command being read.
  // After an error the walker is spent: it may have read on to test the line
  // that the error's tip proposes.
  std::expected<WalkState, ParseError> walk();
  // Makes the errors of walk() bare: no suggestion, no tip (nor its line
  // tested), help and version not rendered; for a caller that needs only
  // where the words stop, as completion does.
  void leave_out_tips() { tips_ = Tips::LeftOut; }

  // After WordsUsedUp or ValueWanted: refuses a missing value, checks the open
  // level and gives the absent arguments their defaults; then the matches of
  // every level, nested, root first.
  std::expected<Matches, ParseError> finish_all();

  // After HelpCommand: reads the rest of the words as the `help` subcommand does.
  HelpWords read_help_words();
  // The request (or refusal) that those words make.
  ParseError help_outcome(const HelpWords& help) const;

 private:
  // The subcommand to descend into, null when the words ran out or `help`
  // was met (help_met_), or the first error.
  std::expected<const Command*, ParseError> read_level(Level& level);
  MaybeError read_long(Level& level, const Word& word);
  MaybeError read_short(Level& level, const Word& word);
  MaybeError read_positional(Level& level, std::string_view text);
  MaybeError finish(Level& level, LevelEnd end);
  // The checks of `level` that its end calls for, in their order: help on an
  // empty command, missing arguments, a missing subcommand, groups.
  MaybeError check(const Level& level, LevelEnd end) const;
  MaybeError check_groups(const Level& level) const;
  MaybeError fill_absent(Level& level) const;

  // Records that the switch `arg` was given by the current word; a second time is a conflict.
  MaybeError mark_switch(Level& level, const Arg& arg);
  // Converts `text` by the type of `arg` and adds it to the level's matches.
  MaybeError store(Level& level, const Arg& arg, std::string_view text);
  // The value of `arg` in the word after the current one, consumed and stored;
  // MissingValue when that word is a switch. When the words run out, the
  // level is left awaiting the value.
  MaybeError store_next_word(Level& level, const Arg& arg);

  std::string path() const;
  template <class Facts>
  ParseError fail(const Command& command, Facts facts) const;
  ParseError attach(const Command& command, ParseError error) const;
  ParseError built_in_requested(const Command& command, const BuiltInSwitch& built_in) const;
  ParseError unknown_subcommand(const Command& command, std::string_view command_path, std::string_view word) const;
  ParseError unknown_long(const Level& level, const Word& word) const;
  ParseError unknown_short(const Level& level, const Word& word, std::size_t at) const;
  // The positional of `level` that would take `word` after '--', if one is free.
  std::optional<facts::FreePositional> free_positional(const Level& level, std::string_view word) const;
  // Reads the words from pos_ on, from the level of `command` down, which it
  // opens; with no command, from the level already open.
  std::expected<WalkState, ParseError> read_on(const Command* command);
  // Leaves `error` as it is when the line its tip proposes (with '--' before
  // the current word, or the word after it joined to the option the current
  // word names) does what the tip says; else marks that tip's facts Misread.
  // Reads on in place, as that line would be read from the current word: the
  // words before it read the same in both lines.
  void check_tip(ParseError& error);
  // Whether reading on after '--' put before the current word keeps the
  // promise, with every later word read as the user's line reads it.
  bool separator_line_works();
  // Whether reading on with the word after the current one as the value of
  // the option the current word names keeps the promise.
  bool joined_line_works();
  // Whether the rest of the words read, from pos_, parse or lack only words
  // after the last: what a tip promises of the line it proposes.
  bool rest_keeps_promise();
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
  // Whether errors work out their suggestions and tips; not while the walker
  // reads on to test a tip, which needs the outcome alone.
  enum class Tips : std::uint8_t { WorkedOut, LeftOut } tips_ = Tips::WorkedOut;
  bool help_met_ = false;
};

}  // namespace cmdline::detail
