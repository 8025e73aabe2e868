// Declarative definitions of commands and their arguments.
//
// A definition is plain data: texts are `std::string_view`s that must outlive
// it (string literals in practice), and every list it holds lives in an Arena
// that releases it all at once. Commands are therefore cheap to build, copy
// and drop, which matters to callers that rebuild a whole tree per parse.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <new>
#include <span>
#include <string_view>

#include "vorn/cmdline/export.hpp"

namespace cmdline {

// How the text of a value is turned into a typed value.
enum class ValueType : std::uint8_t {
  String,  // any valid UTF-8 text, the empty text included
  U64,     // decimal digits with an optional leading '+', 0 to 2^64-1
  U32,     // decimal digits with an optional leading '+' or '-', 0 to 2^32-1
  Path,    // any non-empty word, bytes kept as given
  Flag,    // no value: true when the switch is present
};

class Command;
class ArenaResource;

// One argument of a command: a positional (filled by position) or a switch
// (named by `--long` and/or `-s`). Built with chained setters:
//   Arg::option("timeout").long_name("timeout").value_name("TIMEOUT")
//       .type(ValueType::U64).default_value("500").help("...")
// Every setter is constexpr, so a command's arguments can be a constant table
// that its command copies as one block.
class Arg {
 public:
  // A positional argument; its place is its order among the command's positionals.
  static constexpr Arg positional(std::string_view id) { return Arg(id, Kind::Positional, ValueType::String); }
  // A switch that takes one value (the next word, or `--long=value`, or `-svalue`).
  static constexpr Arg option(std::string_view id) { return Arg(id, Kind::Switch, ValueType::String); }
  // A switch without a value: true when present, false when absent.
  static constexpr Arg flag(std::string_view id) { return Arg(id, Kind::Switch, ValueType::Flag); }

  constexpr Arg& long_name(std::string_view name) { return set(Text::Long, name); }
  constexpr Arg& short_name(char name) { short_ = name; return *this; }
  constexpr Arg& value_name(std::string_view name) { return set(Text::ValueName, name); }
  constexpr Arg& help(std::string_view text) { return set(Text::Help, text); }
  // The text used when the argument is absent; it goes through the value type
  // like a given value.
  constexpr Arg& default_value(std::string_view text) { has_default_ = true; return set(Text::Default, text); }
  constexpr Arg& type(ValueType t) { type_ = t; return *this; }
  // The parse fails with ArgumentMissing when the argument is absent.
  constexpr Arg& required() { required_ = true; return *this; }
  // A positional list that takes one or more words: once it has taken its
  // first word, every later word belongs to it, words beginning with '-'
  // included. It must be the last positional of its command.
  constexpr Arg& trailing() { trailing_ = true; return *this; }

  constexpr std::string_view id() const { return text(Text::Id); }
  constexpr std::string_view long_name() const { return text(Text::Long); }
  constexpr char short_name() const { return short_; }
  constexpr std::string_view value_name() const { return text(Text::ValueName); }
  constexpr std::string_view help() const { return text(Text::Help); }
  constexpr bool has_default() const { return has_default_; }
  constexpr std::string_view default_value() const { return text(Text::Default); }
  constexpr ValueType type() const { return type_; }
  constexpr bool is_required() const { return required_; }
  constexpr bool is_trailing() const { return trailing_; }
  constexpr bool is_positional() const { return positional_; }
  constexpr bool is_flag() const { return type_ == ValueType::Flag; }

 private:
  enum class Kind : std::uint8_t { Positional, Switch };
  enum Text : std::uint8_t { Id, Long, ValueName, Help, Default, text_count };

  constexpr Arg(std::string_view id, Kind kind, ValueType type)
      : type_(type), positional_(kind == Kind::Positional), has_default_(false), required_(false), trailing_(false) {
    set(Text::Id, id);
  }

  constexpr Arg& set(Text which, std::string_view value) {
    text_data_[which] = value.data();
    text_size_[which] = kept_size(value.size());
    return *this;
  }
  constexpr std::string_view text(Text which) const { return {text_data_[which], text_size_[which]}; }

  // Definitions keep the sizes of their texts and lists in 16 bits, apart
  // from their pointers, so that they stay small; a larger text or list is a
  // defect of the program, which stops it (at compile time in a constant).
  friend class Command;
  static constexpr std::uint16_t kept_size(std::size_t size) {
    if (size > 0xFFFF) too_large_to_keep();
    return static_cast<std::uint16_t>(size);
  }
  [[noreturn]] VORN_CMDLINE_API static void too_large_to_keep();

  const char* text_data_[text_count] = {};
  std::uint16_t text_size_[text_count] = {};
  ValueType type_;
  char short_ = 0;
  bool positional_ : 1;
  bool has_default_ : 1;
  bool required_ : 1;
  bool trailing_ : 1;
};

// Memory that definitions are built in. A Command draws every list it holds
// from an Arena and never frees it; the Arena releases everything at once when
// it is destroyed, so it must outlive the commands built in it. It starts in
// an optional caller buffer (a stack array, say) and continues on the heap
// (the default memory resource when it was made). Not thread-safe: one Arena
// per thread.
class VORN_CMDLINE_API Arena {
 public:
  Arena();
  explicit Arena(std::span<std::byte> initial);
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;
  ~Arena();

  // The same memory as a std::pmr::memory_resource, for containers such as
  // Matches (see vorn/cmdline/arena_resource.hpp).
  ArenaResource* resource();

 private:
  friend class Command;
  friend class ArenaResource;
  struct State;

  // Room for `bytes` bytes aligned to `alignment` (a power of two): the next
  // bytes of the current block, or a new block when they do not fit.
  void* take(std::size_t bytes, std::size_t alignment) {
    const auto start = (reinterpret_cast<std::uintptr_t>(next_) + alignment - 1) & ~(alignment - 1);
    if (start + bytes > reinterpret_cast<std::uintptr_t>(end_)) {
      return take_from_new_block(bytes, alignment);
    }
    next_ = reinterpret_cast<std::byte*>(start + bytes);
    return reinterpret_cast<void*>(start);
  }
  void* take_from_new_block(std::size_t bytes, std::size_t alignment);

  std::byte* next_ = nullptr;
  std::byte* end_ = nullptr;
  State* state_ = nullptr;  // the heap behind the blocks, and the arena as a memory resource
};

// How many members of a group may be given together.
enum class GroupMembers : std::uint8_t { Several, AtMostOne };
// Whether a group needs one of its members.
enum class GroupPresence : std::uint8_t { Optional, Required };

// The ids of a group's members, in order: a list of ids, or the ids of a run
// of the command's own arguments, read where those arguments already are.
class MemberIds {
 public:
  class Iterator;

  constexpr MemberIds() = default;

  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr std::string_view operator[](std::size_t i) const { return of_args_ ? args_[i].id() : ids_[i]; }
  constexpr Iterator begin() const;
  constexpr Iterator end() const;

 private:
  // Commands make the views of their groups, from lists they keep.
  friend class Command;
  constexpr MemberIds(const std::string_view* ids, std::uint16_t size) : ids_(ids), size_(size) {}
  constexpr MemberIds(const Arg* args, std::uint16_t size) : args_(args), size_(size), of_args_(true) {}

  union {
    const std::string_view* ids_ = nullptr;
    const Arg* args_;
  };
  std::uint16_t size_ = 0;
  bool of_args_ = false;
};

class MemberIds::Iterator {
 public:
  using value_type = std::string_view;
  using difference_type = std::ptrdiff_t;

  Iterator() = default;
  constexpr Iterator(MemberIds ids, std::size_t at) : ids_(ids), at_(at) {}
  constexpr std::string_view operator*() const { return ids_[at_]; }
  constexpr Iterator& operator++() { ++at_; return *this; }
  constexpr Iterator operator++(int) { Iterator old = *this; ++at_; return old; }
  constexpr bool operator==(const Iterator& other) const { return at_ == other.at_; }

 private:
  MemberIds ids_;
  std::size_t at_ = 0;
};

constexpr MemberIds::Iterator MemberIds::begin() const { return {*this, 0}; }
constexpr MemberIds::Iterator MemberIds::end() const { return {*this, size_}; }

// A named set of argument ids. With AtMostOne, two members given together
// fail with ArgumentConflict; a Required group with no member given fails
// with ArgumentMissing.
struct ArgGroup {
  std::string_view id;
  MemberIds members;
  GroupMembers multiple = GroupMembers::Several;
  GroupPresence presence = GroupPresence::Optional;
};

// A command: its texts and settings, its arguments in declaration order and
// its subcommands in attachment order. Help, usage and suggestions list what
// is visible in that order; hidden commands and hidden aliases are accepted
// on the command line but never shown. A Command is a small value that refers
// to its Arena: copies share the (immutable) lists, and adding to one copy
// never changes another.
class VORN_CMDLINE_API Command {
 public:
  Command(std::string_view name, Arena& arena)
      : arena_(&arena), hidden_(false), help_when_empty_(false), subcommand_required_(false) {
    set(Text::Name, name);
  }

  Command& about(std::string_view text) { return set(Text::About, text); }
  // Gives the command `-V`/`--version`, answered with "<name> <version>".
  Command& version(std::string_view text) { return set(Text::Version, text); }
  Command& hidden() { hidden_ = true; return *this; }
  Command& hidden_alias(std::string_view alias);
  // A command line that gives this command nothing at all (no argument, no
  // subcommand) fails with HelpOnEmpty, the help text as its message.
  Command& help_when_empty() { help_when_empty_ = true; return *this; }
  Command& subcommand_required() { subcommand_required_ = true; return *this; }

  Command& arg(const Arg& arg) { return args(std::span(&arg, 1)); }
  // Adds copies of `args`, in one block, after the arguments already declared.
  Command& args(std::span<const Arg> args) {
    if (!args.empty()) keep(args_, arg_count_, joined(this->args(), args));
    return *this;
  }
  Command& args(std::initializer_list<Arg> args) { return this->args(std::span(args.begin(), args.size())); }
  Command& group(std::string_view id, std::initializer_list<std::string_view> members = {},
                 GroupMembers multiple = GroupMembers::Several,
                 GroupPresence presence = GroupPresence::Optional);
  // Adds `args` and a group named `group_id` whose members are exactly their
  // ids, several allowed and none required.
  Command& grouped_args(std::string_view group_id, std::span<const Arg> args) {
    this->args(args);
    return add_group(group_id, MemberIds(args_ + arg_count_ - args.size(), static_cast<std::uint16_t>(args.size())),
                     GroupMembers::Several, GroupPresence::Optional);
  }
  Command& grouped_args(std::string_view group_id, std::initializer_list<Arg> args) {
    return grouped_args(group_id, std::span(args.begin(), args.size()));
  }

  Command& subcommand(const Command& sub) { return subcommands(sub); }
  // Attaches subcommands in order (at least one, so that `subcommands()`
  // with no argument stays the getter).
  template <class... Subs>
  Command& subcommands(const Command& first, const Subs&... rest) {
    Command* out = extend_subcommands(1 + sizeof...(Subs));
    ::new (static_cast<void*>(out)) Command(first);
    ((::new (static_cast<void*>(++out)) Command(rest)), ...);
    return *this;
  }
  // A function that builds a command in the given arena.
  using Builder = Command (*)(Arena& arena);
  // Attaches the commands that `builders` build, in order, each one built in
  // its place in the list rather than built and then copied there.
  Command& subcommands(std::initializer_list<Builder> builders);

  std::string_view name() const { return text(Text::Name); }
  std::string_view about() const { return text(Text::About); }
  std::string_view version() const { return text(Text::Version); }
  bool has_version() const { return text_size_[Text::Version] != 0; }
  bool is_hidden() const { return hidden_; }
  bool shows_help_when_empty() const { return help_when_empty_; }
  bool is_subcommand_required() const { return subcommand_required_; }
  std::span<const std::string_view> aliases() const { return {aliases_, alias_count_}; }
  std::span<const Arg> args() const { return {args_, arg_count_}; }
  std::span<const ArgGroup> groups() const { return {groups_, group_count_}; }
  std::span<const Command> subcommands() const { return {subcommands_, subcommand_count_}; }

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
  Command& add_group(std::string_view id, MemberIds members, GroupMembers multiple, GroupPresence presence) {
    ArgGroup* out = extended(groups(), 1);
    ::new (static_cast<void*>(out + group_count_)) ArgGroup{id, members, multiple, presence};
    keep(groups_, group_count_, std::span<const ArgGroup>(out, group_count_ + std::size_t{1}));
    return *this;
  }
  // Makes room for `count` more subcommands and returns the first new slot,
  // which the caller fills.
  Command* extend_subcommands(std::size_t count);

  enum Text : std::uint8_t { Name, About, Version, text_count };

  Command& set(Text which, std::string_view value) {
    text_data_[which] = value.data();
    text_size_[which] = Arg::kept_size(value.size());
    return *this;
  }
  std::string_view text(Text which) const { return {text_data_[which], text_size_[which]}; }

  // The lists are never changed in place, as copies of the command share
  // them: adding to one makes a new list in the arena. The elements are
  // trivially copyable, so they are copied as bytes.

  // A new array in the arena holding `head` followed by room for `more`
  // elements.
  template <class T>
  T* extended(std::span<const T> head, std::size_t more) {
    T* out = static_cast<T*>(arena_->take(sizeof(T) * (head.size() + more), alignof(T)));
    if (!head.empty()) std::memcpy(static_cast<void*>(out), head.data(), head.size_bytes());
    return out;
  }
  // A new array in the arena holding `head` followed by `tail`.
  template <class T>
  std::span<const T> joined(std::span<const T> head, std::span<const T> tail) {
    T* out = extended(head, tail.size());
    std::memcpy(static_cast<void*>(out + head.size()), tail.data(), tail.size_bytes());
    return {out, head.size() + tail.size()};
  }
  template <class T>
  void keep(const T*& data, std::uint16_t& size, std::span<const T> list) {
    data = list.data();
    size = Arg::kept_size(list.size());
  }

  Arena* arena_;
  const char* text_data_[text_count] = {};
  const std::string_view* aliases_ = nullptr;
  const Arg* args_ = nullptr;
  const ArgGroup* groups_ = nullptr;
  const Command* subcommands_ = nullptr;
  std::uint16_t text_size_[text_count] = {};
  std::uint16_t alias_count_ = 0;
  std::uint16_t arg_count_ = 0;
  std::uint16_t group_count_ = 0;
  std::uint16_t subcommand_count_ = 0;
  bool hidden_ : 1;
  bool help_when_empty_ : 1;
  bool subcommand_required_ : 1;
};

}  // namespace cmdline
