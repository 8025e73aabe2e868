// Declarative definitions of commands and their arguments.
//
// A definition is plain data: texts are `std::string_view`s that must outlive
// it (string literals in practice), and every list it holds lives in an Arena
// that releases it all at once. Commands are therefore cheap to build, copy
// and drop, which matters to callers that rebuild a whole tree per parse.
#pragma once

#include <cstdint>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <memory>
#include <memory_resource>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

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

namespace detail {
// Stops the program: a definition text or list of more than 65,535 elements
// is a defect. Inline, so that the check needs no exported internal symbol.
[[noreturn]] inline void definition_too_large() {
  std::fputs("cmdline: a definition text or list of more than 65,535 elements\n", stderr);
  std::abort();
}

// The length of a definition text or list as it is kept.
constexpr std::uint16_t checked_size(std::size_t size) {
  if (size > std::numeric_limits<std::uint16_t>::max()) definition_too_large();
  return static_cast<std::uint16_t>(size);
}
}  // namespace detail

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
    text_size_[which] = detail::checked_size(value.size());
    return *this;
  }
  constexpr std::string_view text(Text which) const { return {text_data_[which], text_size_[which]}; }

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

  // A new array holding `head` followed by one element made from `init` in
  // its place (a temporary copied there would be read back right after its
  // fields were written, which stalls the processor).
  template <class T, class... Init>
  std::span<const T> append(std::span<const T> head, Init&&... init) {
    T* out = allocate<T>(head.size() + 1);
    std::uninitialized_copy(head.begin(), head.end(), out);
    ::new (static_cast<void*>(out + head.size())) T{std::forward<Init>(init)...};
    return {out, head.size() + 1};
  }

 private:
  std::pmr::monotonic_buffer_resource resource_;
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
  // The ids in `ids`, which must live as long as this view.
  static constexpr MemberIds listed(std::span<const std::string_view> ids) {
    MemberIds out;
    out.ids_ = ids.data();
    out.size_ = detail::checked_size(ids.size());
    return out;
  }
  // The ids of `args`, which must live as long as this view.
  static constexpr MemberIds of(std::span<const Arg> args) {
    MemberIds out;
    out.args_ = args.data();
    out.size_ = detail::checked_size(args.size());
    out.of_args_ = true;
    return out;
  }

  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr std::string_view operator[](std::size_t i) const { return of_args_ ? args_[i].id() : ids_[i]; }
  constexpr Iterator begin() const;
  constexpr Iterator end() const;

 private:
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
    set_list(args_, arg_count_, arena_->concat(this->args(), args));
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
    return add_group(group_id, MemberIds::of(this->args().last(args.size())), GroupMembers::Several,
                     GroupPresence::Optional);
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
    out = std::uninitialized_copy_n(&first, 1, out);
    ((out = std::uninitialized_copy_n(&rest, 1, out)), ...);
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
    set_list(groups_, group_count_, arena_->append(groups(), id, members, multiple, presence));
    return *this;
  }
  // Makes room for `count` more subcommands and returns the first new slot,
  // which the caller fills.
  Command* extend_subcommands(std::size_t count);

  enum Text : std::uint8_t { Name, About, Version, text_count };

  Command& set(Text which, std::string_view value) {
    text_data_[which] = value.data();
    text_size_[which] = detail::checked_size(value.size());
    return *this;
  }
  std::string_view text(Text which) const { return {text_data_[which], text_size_[which]}; }

  template <class T>
  void set_list(const T*& data, std::uint16_t& size, std::span<const T> list) {
    data = list.data();
    size = detail::checked_size(list.size());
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
