// Declarative definitions of commands and their arguments.
//
// A definition is plain data: texts are `std::string_view`s that must outlive
// it (string literals in practice), and every list it holds lives in an Arena
// that releases it all at once. Commands are therefore cheap to build, copy
// and drop, which matters to callers that rebuild a whole tree per parse.
#pragma once

#include <cstdint>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <memory_resource>
#include <span>
#include <string_view>
#include <type_traits>

#include "cmdline/export.hpp"

namespace cmdline {

// How the text of a value is turned into a typed value.
enum class ValueType : std::uint8_t {
  String,  // any valid UTF-8 text, the empty text included
  U64,     // decimal digits with an optional leading '+', 0 to 2^64-1
  U32,     // decimal digits with an optional leading '+' or '-', 0 to 2^32-1
  Path,    // any non-empty word, bytes kept as given
  Flag,    // no value: true when the switch is present
};

// One argument of a command: a positional (filled by position) or a switch
// (named by `--long` and/or `-s`). Built with chained setters:
//   Arg::option("timeout").long_name("timeout").value_name("TIMEOUT")
//       .type(ValueType::U64).default_value("500").help("...")
class Arg {
 public:
  // A positional argument; its place is its order among the command's positionals.
  static constexpr Arg positional(std::string_view id) { return Arg(id, true, ValueType::String); }
  // A switch that takes one value (the next word, or `--long=value`, or `-svalue`).
  static constexpr Arg option(std::string_view id) { return Arg(id, false, ValueType::String); }
  // A switch without a value: true when present, false when absent.
  static constexpr Arg flag(std::string_view id) { return Arg(id, false, ValueType::Flag); }

  constexpr Arg& long_name(std::string_view name) { long_ = name; return *this; }
  constexpr Arg& short_name(char name) { short_ = name; return *this; }
  constexpr Arg& value_name(std::string_view name) { value_name_ = name; return *this; }
  constexpr Arg& help(std::string_view text) { help_ = text; return *this; }
  // The text used when the argument is absent; it goes through the value type
  // like a given value.
  constexpr Arg& default_value(std::string_view text) { default_ = text; has_default_ = true; return *this; }
  constexpr Arg& type(ValueType t) { type_ = t; return *this; }
  // The parse fails with ArgumentMissing when the argument is absent.
  constexpr Arg& required() { required_ = true; return *this; }
  // A positional list that takes one or more words: once it has taken its
  // first word, every later word belongs to it, words beginning with '-'
  // included. It must be the last positional of its command.
  constexpr Arg& trailing() { trailing_ = true; return *this; }

  constexpr std::string_view id() const { return id_; }
  constexpr std::string_view long_name() const { return long_; }
  constexpr char short_name() const { return short_; }
  constexpr std::string_view value_name() const { return value_name_; }
  constexpr std::string_view help() const { return help_; }
  constexpr bool has_default() const { return has_default_; }
  constexpr std::string_view default_value() const { return default_; }
  constexpr ValueType type() const { return type_; }
  constexpr bool is_required() const { return required_; }
  constexpr bool is_trailing() const { return trailing_; }
  constexpr bool is_positional() const { return positional_; }
  constexpr bool is_flag() const { return type_ == ValueType::Flag; }

 private:
  constexpr Arg(std::string_view id, bool positional, ValueType type)
      : id_(id), type_(type), positional_(positional) {}

  std::string_view id_;
  std::string_view long_;
  std::string_view value_name_;
  std::string_view help_;
  std::string_view default_;
  ValueType type_;
  char short_ = 0;
  bool positional_;
  bool has_default_ = false;
  bool required_ = false;
  bool trailing_ = false;
};

// Memory that definitions are built in. A Command draws every list it holds
// from an Arena and never frees it; the Arena releases everything at once when
// it is destroyed, so it must outlive the commands built in it. It starts in
// an optional caller buffer (a stack array, say) and continues on the heap.
// Not thread-safe: one Arena per thread.
class Arena {
 public:
  Arena() = default;
  explicit Arena(std::span<std::byte> initial) : resource_(initial.data(), initial.size()) {}
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;

  // The same memory as a resource, for containers such as Matches.
  std::pmr::memory_resource* resource() { return &resource_; }

  // Uninitialised room for `n` objects of a trivial type.
  template <class T>
  T* allocate(std::size_t n) {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    return static_cast<T*>(resource_.allocate(n * sizeof(T), alignof(T)));
  }

  // A new array holding `head` followed by `tail` (or `head` itself when
  // `tail` is empty).
  template <class T>
  std::span<const T> concat(std::span<const T> head, std::type_identity_t<std::span<const T>> tail) {
    if (tail.empty()) return head;
    T* out = allocate<T>(head.size() + tail.size());
    std::uninitialized_copy(tail.begin(), tail.end(), std::uninitialized_copy(head.begin(), head.end(), out));
    return {out, head.size() + tail.size()};
  }

 private:
  std::pmr::monotonic_buffer_resource resource_;
};

// How many members of a group may be given together.
enum class GroupMembers : std::uint8_t { Several, AtMostOne };
// Whether a group needs one of its members.
enum class GroupPresence : std::uint8_t { Optional, Required };

// A named set of argument ids. With AtMostOne, two members given together
// fail with ArgumentConflict; a Required group with no member given fails
// with ArgumentMissing.
struct ArgGroup {
  std::string_view id;
  std::span<const std::string_view> members;
  GroupMembers multiple = GroupMembers::Several;
  GroupPresence presence = GroupPresence::Optional;
};

// A command: its texts and settings, its arguments in declaration order and
// its subcommands in attachment order. Help, usage and suggestions list what
// is visible in that order; hidden commands and hidden aliases are accepted
// on the command line but never shown. A Command is a small value that refers
// to its Arena: copies share the (immutable) lists, and adding to one copy
// never changes another.
class CMDLINE_API Command {
 public:
  Command(std::string_view name, Arena& arena) : arena_(&arena), name_(name) {}

  Command& about(std::string_view text) { about_ = text; return *this; }
  // Gives the command `-V`/`--version`, answered with "<name> <version>".
  Command& version(std::string_view text) { version_ = text; return *this; }
  Command& hidden() { hidden_ = true; return *this; }
  Command& hidden_alias(std::string_view alias);
  // A command line that gives this command nothing at all (no argument, no
  // subcommand) fails with HelpOnEmpty, the help text as its message.
  Command& help_when_empty() { help_when_empty_ = true; return *this; }
  Command& subcommand_required() { subcommand_required_ = true; return *this; }

  Command& arg(const Arg& arg);
  Command& args(std::initializer_list<Arg> args);
  Command& group(std::string_view id, std::initializer_list<std::string_view> members = {},
                 GroupMembers multiple = GroupMembers::Several,
                 GroupPresence presence = GroupPresence::Optional);
  // Adds `args` and a group named `group_id` whose members are exactly their
  // ids, several allowed and none required.
  Command& grouped_args(std::string_view group_id, std::initializer_list<Arg> args);

  Command& subcommand(const Command& sub);
  // Attaches subcommands in order (at least one, so that `subcommands()`
  // with no argument stays the getter).
  template <class... Subs>
  Command& subcommands(const Command& first, const Subs&... rest) {
    Command* out = arena_->allocate<Command>(subcommands_.size() + 1 + sizeof...(Subs));
    Command* end = std::uninitialized_copy(subcommands_.begin(), subcommands_.end(), out);
    end = std::uninitialized_copy_n(&first, 1, end);
    ((end = std::uninitialized_copy_n(&rest, 1, end)), ...);
    subcommands_ = {out, end};
    return *this;
  }

  std::string_view name() const { return name_; }
  std::string_view about() const { return about_; }
  std::string_view version() const { return version_; }
  bool has_version() const { return !version_.empty(); }
  bool is_hidden() const { return hidden_; }
  bool shows_help_when_empty() const { return help_when_empty_; }
  bool is_subcommand_required() const { return subcommand_required_; }
  std::span<const std::string_view> aliases() const { return aliases_; }
  std::span<const Arg> args() const { return args_; }
  std::span<const ArgGroup> groups() const { return groups_; }
  std::span<const Command> subcommands() const { return subcommands_; }

  // The subcommand called `word` by its name or one of its aliases, or null.
  const Command* find_subcommand(std::string_view word) const;
  // The switch `--name` / `-c`, or null.
  const Arg* find_long(std::string_view name) const;
  const Arg* find_short(char name) const;
  // The n-th positional (0-based), or null.
  const Arg* positional(std::size_t n) const;
  // Whether the parser's built-in `help` subcommand belongs to this command:
  // it has subcommands and none of them answers to `help`.
  bool offers_help_command() const;

 private:
  Command& add_group(const ArgGroup& group) {
    groups_ = arena_->concat(groups_, std::span(&group, 1));
    return *this;
  }

  Arena* arena_;
  std::string_view name_;
  std::string_view about_;
  std::string_view version_;
  std::span<const std::string_view> aliases_;
  std::span<const Arg> args_;
  std::span<const ArgGroup> groups_;
  std::span<const Command> subcommands_;
  bool hidden_ = false;
  bool help_when_empty_ = false;
  bool subcommand_required_ = false;
};

static_assert(std::is_trivially_copyable_v<Command> && std::is_trivially_destructible_v<Command>,
              "a definition is dropped with its arena, without destructors");

}  // namespace cmdline
