// The vocabulary of vorn's command tables. Each command is one constant
// table: its name, about text, aliases and settings, then one row per field of
// its model struct that binds the member to its argument. A row states the
// argument's id, its kind and help text, and only what the member's type does
// not already say (a short switch, a default). The rest follows from the id
// and the type:
//
//   long switch   the id with '-' for '_'         (reply_to -> --reply-to)
//   value name    the id in upper case            (reply_to -> REPLY_TO)
//   value type    std::uint64_t U64, std::uint32_t U32, std::filesystem::path
//                 Path, bool Flag, text String; std::optional<T> as T
//   trailing      a std::vector<std::string> takes every remaining word
//   required      a plain member that is not optional, bool or a list, and
//                 has no default
//   model name    the command name in upper camel case, a leading '_' dropped
//                 (cleanup-session -> CleanupSession); it names the command's
//                 argument group and the struct in the debug rendering
//
// A member that holds a union of structs (`subcommands` row) stands for the
// command's subcommands: the union's alternatives, in order, each with its own
// table. A plain union makes a subcommand required, an optional one does not.
//
// The tables are `table<Struct>`, specialised once per model struct in the
// family headers that tables.hpp gathers. Two units read them: definition.cpp
// builds the command definition from them, and field_rows.cpp compiles them
// into the rows (field_rows.hpp) that the conversion into the model, the
// debug rendering and to_args walk. Every model struct must have exactly one
// row per member: field_rows.cpp stops the build when one does not.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "vorn/cmdline/command.hpp"

namespace vorn::cli {

// The table of the command that fills `Struct`; one specialisation per model
// struct. Using a struct without one fails to compile.
template <class Struct>
inline constexpr std::nullptr_t table = nullptr;

namespace fields {

enum class Kind : std::uint8_t {
  Positional,   // filled by position
  Option,       // a switch that takes a value
  Flag,         // a switch without a value
  Subcommands,  // the member holds the matched subcommand
};

template <class T>
inline constexpr bool is_optional = false;
template <class T>
inline constexpr bool is_optional<std::optional<T>> = true;

template <class T>
struct Unwrapped {
  using type = T;
};
template <class T>
struct Unwrapped<std::optional<T>> {
  using type = T;
};
// The member type without its std::optional.
template <class T>
using unwrapped = typename Unwrapped<T>::type;

template <class T>
inline constexpr bool is_union = false;
template <class... Ts>
inline constexpr bool is_union<std::variant<Ts...>> = true;

template <class T>
inline constexpr bool is_list = std::same_as<T, std::vector<std::string>>;

// The value type that parses text into a member of type `Member`.
template <class Member>
constexpr cmdline::ValueType value_type() {
  using T = unwrapped<Member>;
  if constexpr (std::same_as<T, bool>) return cmdline::ValueType::Flag;
  else if constexpr (std::same_as<T, std::uint64_t>) return cmdline::ValueType::U64;
  else if constexpr (std::same_as<T, std::uint32_t>) return cmdline::ValueType::U32;
  else if constexpr (std::same_as<T, std::filesystem::path>) return cmdline::ValueType::Path;
  else if constexpr (std::same_as<T, std::string> || is_list<T>) return cmdline::ValueType::String;
  else static_assert(sizeof(T) == 0, "a model member of a type that no argument fills");
}

// One row: the member of `Struct` and the argument that fills it.
template <class Struct, class Member>
struct Field {
  using struct_type = Struct;
  using member_type = Member;

  Member Struct::*member;
  std::string_view id;
  Kind kind;
  std::string_view help_text{};
  std::string_view default_text{};
  bool has_default = false;
  char short_switch = 0;

  constexpr Field help(std::string_view text) const {
    Field out = *this;
    out.help_text = text;
    return out;
  }
  // The text taken when the argument is absent; it goes through the value
  // type like a given value.
  constexpr Field default_value(std::string_view text) const {
    Field out = *this;
    out.default_text = text;
    out.has_default = true;
    return out;
  }
  constexpr Field short_name(char name) const {
    Field out = *this;
    out.short_switch = name;
    return out;
  }

  // Whether the member holds the matched subcommand rather than an argument.
  static constexpr bool is_subcommands = is_union<unwrapped<Member>>;
  constexpr bool is_required() const {
    return !is_optional<Member> && !std::same_as<Member, bool> && !is_list<Member> && !has_default;
  }
};

template <class Struct, class Member>
constexpr Field<Struct, Member> positional(Member Struct::*member, std::string_view id) {
  static_assert(!std::same_as<Member, bool>, "a positional argument takes a value");
  return {member, id, Kind::Positional};
}

template <class Struct, class Member>
constexpr Field<Struct, Member> option(Member Struct::*member, std::string_view id) {
  static_assert(!std::same_as<Member, bool> && !is_list<Member>, "an option takes one value");
  return {member, id, Kind::Option};
}

template <class Struct>
constexpr Field<Struct, bool> flag(bool Struct::*member, std::string_view id) {
  return {member, id, Kind::Flag};
}

template <class Struct, class Member>
constexpr Field<Struct, Member> subcommands(Member Struct::*member, std::string_view id) {
  static_assert(is_union<unwrapped<Member>>, "subcommands fill a union of model structs");
  return {member, id, Kind::Subcommands};
}

// A command's table: its settings, then its rows in declaration order.
template <class... Rows>
struct CommandTable {
  static constexpr std::size_t max_aliases = 2;

  std::string_view name;
  std::string_view about;
  std::string_view version_text{};
  std::string_view model_override{};
  std::array<std::string_view, max_aliases> alias_list{};
  std::size_t alias_count = 0;
  bool is_hidden = false;
  bool shows_help_when_empty = false;
  std::tuple<Rows...> rows{};

  // Accepted on the command line in place of the name, never shown.
  constexpr CommandTable hidden_alias(std::string_view alias) const {
    CommandTable out = *this;
    out.alias_list.at(out.alias_count++) = alias;
    return out;
  }
  // Accepted on the command line, never listed in help.
  constexpr CommandTable hidden() const {
    CommandTable out = *this;
    out.is_hidden = true;
    return out;
  }
  // An empty command line answers with this command's help.
  constexpr CommandTable help_when_empty() const {
    CommandTable out = *this;
    out.shows_help_when_empty = true;
    return out;
  }
  // Gives the command `-V`/`--version`.
  constexpr CommandTable version(std::string_view text) const {
    CommandTable out = *this;
    out.version_text = text;
    return out;
  }
  // A model name that is not derived from the command's name (the root's).
  constexpr CommandTable model_name(std::string_view name_of_model) const {
    CommandTable out = *this;
    out.model_override = name_of_model;
    return out;
  }
  // The rows, one per member of the model struct, in declaration order.
  template <class... Fields>
  constexpr CommandTable<Fields...> fields(Fields... rows_in_order) const {
    static_assert(sizeof...(Rows) == 0, "a command's fields are declared once");
    return {name, about, version_text, model_override, alias_list, alias_count, is_hidden, shows_help_when_empty,
            std::tuple<Fields...>{rows_in_order...}};
  }

  constexpr std::span<const std::string_view> aliases() const { return {alias_list.data(), alias_count}; }
};

// A command table without fields yet.
constexpr CommandTable<> command(std::string_view name, std::string_view about) { return {name, about}; }

template <class Struct>
inline constexpr std::size_t row_count = std::tuple_size_v<decltype(table<Struct>.rows)>;

template <class Struct, std::size_t I>
constexpr const auto& row() {
  return std::get<I>(table<Struct>.rows);
}

// The model name of `Struct`'s command, spelled out in static storage.
template <class Struct>
inline constexpr auto model_name_chars = [] {
  constexpr std::string_view name = table<Struct>.name;
  std::array<char, name.size()> out{};
  std::size_t size = 0;
  bool word_start = true;
  for (const char c : name) {
    if (c == '_' && size == 0) continue;
    if (c == '-') {
      word_start = true;
      continue;
    }
    out[size++] = word_start && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    word_start = false;
  }
  return std::pair{out, size};
}();

template <class Struct>
constexpr std::string_view model_name() {
  if constexpr (!table<Struct>.model_override.empty()) {
    return table<Struct>.model_override;
  } else {
    return {model_name_chars<Struct>.first.data(), model_name_chars<Struct>.second};
  }
}

// `id` with each character mapped by `map`, in static storage.
template <class Struct, std::size_t I, char (*map)(char)>
inline constexpr auto mapped_id = [] {
  constexpr std::string_view id = row<Struct, I>().id;
  std::array<char, id.size()> out{};
  for (std::size_t i = 0; i < id.size(); ++i) out[i] = map(id[i]);
  return out;
}();

constexpr char hyphen_for_underscore(char c) { return c == '_' ? '-' : c; }
constexpr char upper_case(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

template <class Struct, std::size_t I, char (*map)(char)>
constexpr std::string_view mapped_id_text() {
  return {mapped_id<Struct, I, map>.data(), mapped_id<Struct, I, map>.size()};
}

// The argument definition of row I of `Struct`'s table.
template <class Struct, std::size_t I>
constexpr cmdline::Arg argument() {
  constexpr const auto& field = row<Struct, I>();
  using Member = typename std::remove_cvref_t<decltype(field)>::member_type;
  cmdline::Arg arg = field.kind == Kind::Positional ? cmdline::Arg::positional(field.id)
                     : field.kind == Kind::Option   ? cmdline::Arg::option(field.id)
                                                    : cmdline::Arg::flag(field.id);
  arg.type(value_type<Member>());
  if (field.kind != Kind::Positional) arg.long_name(mapped_id_text<Struct, I, hyphen_for_underscore>());
  if (field.kind != Kind::Flag) arg.value_name(mapped_id_text<Struct, I, upper_case>());
  if (field.short_switch != 0) arg.short_name(field.short_switch);
  if (!field.help_text.empty()) arg.help(field.help_text);
  if (field.has_default) arg.default_value(field.default_text);
  if (field.is_required()) arg.required();
  if (is_list<Member>) arg.trailing();
  return arg;
}

// The positions of the rows that are arguments (not subcommands).
template <class Struct>
inline constexpr auto argument_rows = [] {
  constexpr std::array<bool, row_count<Struct>> is_argument = []<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<bool, row_count<Struct>>{!std::remove_cvref_t<decltype(row<Struct, I>())>::is_subcommands...};
  }(std::make_index_sequence<row_count<Struct>>{});
  constexpr std::size_t count = [&] {
    std::size_t n = 0;
    for (const bool b : is_argument) n += b ? 1 : 0;
    return n;
  }();
  std::array<std::size_t, count> out{};
  std::size_t next = 0;
  for (std::size_t i = 0; i < is_argument.size(); ++i) {
    if (is_argument[i]) out[next++] = i;
  }
  return out;
}();

// The argument definitions of `Struct`'s command in declaration order: a
// constant array that each build copies into its arena as one block.
template <class Struct>
inline constexpr auto arguments = []<std::size_t... J>(std::index_sequence<J...>) {
  return std::array<cmdline::Arg, sizeof...(J)>{argument<Struct, argument_rows<Struct>[J]>()...};
}(std::make_index_sequence<argument_rows<Struct>.size()>{});

// The number of members of the aggregate `Struct`: the most initialisers its
// braces take. A converter to any type stands for each; it is only ever named
// in an unevaluated operand.
struct AnyMember {
  template <class T>
  operator T() const;
};

template <class Struct, class... Members>
consteval std::size_t member_count() {
  if constexpr (requires { Struct{Members{}..., AnyMember{}}; }) {
    return member_count<Struct, Members..., AnyMember>();
  } else {
    return sizeof...(Members);
  }
}

template <class A, class B>
constexpr bool same_member(const A& a, const B& b) {
  if constexpr (std::same_as<typename A::member_type, typename B::member_type>) {
    return a.member == b.member;
  } else {
    return false;
  }
}

// Whether no row of `Struct`'s table after row I binds the member it binds.
template <class Struct, std::size_t I>
consteval bool binds_its_member_alone() {
  return []<std::size_t... J>(std::index_sequence<J...>) {
    return (!same_member(row<Struct, I>(), row<Struct, I + 1 + J>()) && ...);
  }(std::make_index_sequence<row_count<Struct> - I - 1>{});
}

// Whether no two rows of `Struct`'s table bind the same member.
template <class Struct>
consteval bool binds_each_member_once() {
  return []<std::size_t... I>(std::index_sequence<I...>) {
    return (binds_its_member_alone<Struct, I>() && ...);
  }(std::make_index_sequence<row_count<Struct>>{});
}

}  // namespace fields

// The words of the tables.
using fields::command;
using fields::flag;
using fields::option;
using fields::positional;
using fields::subcommands;

}  // namespace vorn::cli
