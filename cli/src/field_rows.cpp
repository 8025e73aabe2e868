// The rows of field_rows.hpp, compiled from the command tables. Every model
// struct reached from `Cli` is checked here to have exactly one row per
// member, so a member added without its row stops the build.
#include "field_rows.hpp"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "tables.hpp"
#include "vorn/model.hpp"

namespace vorn::cli::rows {
namespace {

// Compiles the typed command tables into constant rows that can be walked through `void*`, as
// debug_string.cpp does. Each table row becomes a FieldRow, the rows of a struct a StructRows, and
// the structs of a union a UnionRows, which adds functions to find, read and create an alternative
// by index. A nested union is reached through the address of its own UnionRows. The types are
// erased, so every pointer passed in must really point to the type its row was made for; nothing
// checks this at run time.
template <class Member>
constexpr Storage storage_of() {
  using fields::is_optional;
  using fields::is_union;
  // Types are compared exactly, so a new member type needs a branch here and a matching case
  // wherever Storage is switched on. The final assertion depends on Member and therefore fires
  // only for a type that reaches it.
  if constexpr (std::same_as<Member, std::string>) return Storage::Text;
  else if constexpr (std::same_as<Member, std::optional<std::string>>) return Storage::OptionalText;
  else if constexpr (std::same_as<Member, bool>) return Storage::Flag;
  else if constexpr (std::same_as<Member, std::uint64_t>) return Storage::Number64;
  else if constexpr (std::same_as<Member, std::optional<std::uint64_t>>) return Storage::OptionalNumber64;
  else if constexpr (std::same_as<Member, std::uint32_t>) return Storage::Number32;
  else if constexpr (std::same_as<Member, std::optional<std::filesystem::path>>) return Storage::OptionalPath;
  else if constexpr (std::same_as<Member, std::vector<std::string>>) return Storage::TextList;
  else if constexpr (is_union<Member>) return Storage::Subcommand;
  else if constexpr (is_optional<Member> && is_union<fields::unwrapped<Member>>) return Storage::OptionalSubcommand;
  else static_assert(sizeof(Member) == 0, "a model member of a type that no row stores");
}

// The member pointer is a template argument, not a parameter, so that every instantiation has the
// same plain signature and fits in one FieldRow slot.
template <class Struct, class Member, Member Struct::*pointer>
void* member_at(void* object) {
  return &(static_cast<Struct*>(object)->*pointer);
}

// The rows of the union `Union`; defined below, once its alternatives are.
template <class Union>
struct UnionTable {
  // Only declared here: a field row needs the address of a nested union's rows before the
  // alternatives that fill them can be defined.
  static const UnionRows rows;
};

template <class Member>
constexpr const UnionRows* subcommands_of() {
  // Unwrapping gives a union and an optional of it the same rows; the storage kind tells them
  // apart. Other members get null, so check the storage before following the pointer.
  if constexpr (fields::is_union<fields::unwrapped<Member>>) {
    return &UnionTable<fields::unwrapped<Member>>::rows;
  } else {
    return nullptr;
  }
}

template <class Struct, std::size_t I>
constexpr FieldRow field_row() {
  constexpr const auto& field = fields::row<Struct, I>();
  using Member = typename std::remove_cvref_t<decltype(field)>::member_type;
  return {field.id, storage_of<Member>(), &member_at<Struct, Member, field.member>, subcommands_of<Member>()};
}

// Being a variable template, the array has static storage, which lets StructRows refer to it for
// the whole run.
template <class Struct>
constexpr auto field_rows = []<std::size_t... I>(std::index_sequence<I...>) {
  return std::array<FieldRow, sizeof...(I)>{field_row<Struct, I>()...};
}(std::make_index_sequence<fields::row_count<Struct>>{});

template <class Struct>
constexpr StructRows struct_rows() {
  // Only an aggregate's members can be counted (Cli checks its own, in model.cpp).
  static_assert(!std::is_aggregate_v<Struct> || fields::member_count<Struct>() == fields::row_count<Struct>,
                "a member of this model struct has no row in its command's table, or a row binds a member twice");
  // Counting alone is not enough: for members a, b, c, the rows a, a, c also number three, yet b
  // is never bound.
  static_assert(fields::binds_each_member_once<Struct>(), "two rows of this model struct's table bind the same member");
  return {table<Struct>.name, fields::model_name<Struct>(), field_rows<Struct>};
}

// Kept in variant order, so the result of `index_of` selects the matching StructRows directly.
template <class Union>
constexpr auto alternatives = []<std::size_t... I>(std::index_sequence<I...>) {
  return std::array<StructRows, sizeof...(I)>{struct_rows<std::variant_alternative_t<I, Union>>()...};
}(std::make_index_sequence<std::variant_size_v<Union>>{});

// One function per alternative, chosen by index: std::visit would compile a
// dispatch table over every alternative's special members for each use.
template <class Union, class Function>
using PerAlternative = std::array<Function, std::variant_size_v<Union>>;

template <class Union>
std::size_t index_of(const void* value) {
  return static_cast<const Union*>(value)->index();
}

// `index` must be below the number of alternatives, as the array access is unchecked. An index
// other than the held one yields null from `get_if`.
template <class Union>
const void* alternative_of(const void* value, std::size_t index) {
  using Get = const void* (*)(const void*);
  static constexpr PerAlternative<Union, Get> get = []<std::size_t... I>(std::index_sequence<I...>) {
    return PerAlternative<Union, Get>{
        [](const void* v) -> const void* { return std::get_if<I>(static_cast<const Union*>(v)); }...};
  }(std::make_index_sequence<std::variant_size_v<Union>>{});
  return get[index](value);
}

// Replaces whatever the union held with a value-initialised alternative, so earlier pointers into
// the old one are dead. The result points at the new struct, ready for `member_at`.
template <class Union>
void* emplace(void* value, std::size_t index) {
  using Emplace = void* (*)(void*);
  static constexpr PerAlternative<Union, Emplace> make = []<std::size_t... I>(std::index_sequence<I...>) {
    return PerAlternative<Union, Emplace>{
        [](void* v) -> void* { return &static_cast<Union*>(v)->template emplace<I>(); }...};
  }(std::make_index_sequence<std::variant_size_v<Union>>{});
  return make[index](value);
}

template <class Union>
void* emplace_optional(void* optional, std::size_t index) {
  using Emplace = void* (*)(void*);
  static constexpr PerAlternative<Union, Emplace> make = []<std::size_t... I>(std::index_sequence<I...>) {
    return PerAlternative<Union, Emplace>{[](void* o) -> void* {
      return &std::get<I>(static_cast<std::optional<Union>*>(o)->emplace(std::in_place_index<I>));
    }...};
  }(std::make_index_sequence<std::variant_size_v<Union>>{});
  return make[index](optional);
}

// Null stands for an empty optional; otherwise the result is the union itself, suitable for
// `index_of` and `alternative_of`.
template <class Union>
const void* in_optional(const void* optional) {
  const auto& held = *static_cast<const std::optional<Union>*>(optional);
  return held ? &*held : nullptr;
}

// `constinit` guarantees the rows exist before any dynamic initialisation runs. The entries are
// positional and must follow the member order of UnionRows.
template <class Union>
constinit const UnionRows UnionTable<Union>::rows = {alternatives<Union>,   &index_of<Union>,
                                                     &alternative_of<Union>, &emplace<Union>,
                                                     &emplace_optional<Union>, &in_optional<Union>};

}  // namespace

// Starting from Cli reaches Commands and the unions nested in it, which is what makes the row
// checks cover the whole model.
constexpr StructRows root = struct_rows<Cli>();
const UnionRows& commands = UnionTable<Commands>::rows;
const UnionRows& live_commands = UnionTable<LiveCommands>::rows;

}  // namespace vorn::cli::rows
