// Conversion of a match result into the command model. Both unions are
// handled by one procedure driven by their alternatives' `subcommand` names
// and `fields()` tables, so no variant has code of its own.
#include <algorithm>
#include <array>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "field_walk.hpp"
#include "vorn/grammar.hpp"

namespace vorn::cli {
namespace {

using cmdline::ErrorKind;
using cmdline::Matches;
using cmdline::ParseError;

ParseError missing_argument(std::string_view id) {
  return ParseError(cmdline::facts::UnmatchedArgument{std::string(id)});
}

// One overload per field type: fills `out` from the value(s) of `id`.

template <class T>
  requires(std::same_as<T, std::string> || std::same_as<T, bool> || std::same_as<T, std::uint64_t> ||
           std::same_as<T, std::uint32_t>)
FieldResult take_field(Matches& matches, std::string_view id, T& out) {
  std::optional<T> value = matches.take_one<T>(id);
  if (!value) return std::unexpected(missing_argument(id));
  out = std::move(*value);
  return {};
}

template <class T>
FieldResult take_field(Matches& matches, std::string_view id, std::optional<T>& out) {
  out = matches.take_one<T>(id);
  return {};
}

FieldResult take_field(Matches& matches, std::string_view id, std::vector<std::string>& out) {
  out = matches.take_all<std::string>(id).value_or(std::vector<std::string>{});
  return {};
}

// The nested union is filled from the same Matches: the one of the command
// that owns it (`live`).
FieldResult take_field(Matches& matches, std::string_view /*id*/, LiveCommands& out) {
  auto command = from_matches<LiveCommands>(matches);
  if (!command) return std::unexpected(std::move(command.error()));
  out = std::move(*command);
  return {};
}

// Builds the struct from its fields in table order; the first failing field
// ends the conversion.
template <class Struct>
std::expected<Struct, ParseError> build_struct(Matches& matches) {
  Struct value{};
  FieldResult result =
      walk_fields<Struct>([&](const auto& field) { return take_field(matches, field.name, value.*field.member); });
  if (!result) return std::unexpected(std::move(result.error()));
  return value;
}

template <class Variant>
using Builder = std::expected<Variant, ParseError> (*)(Matches&);

template <class Variant, std::size_t I>
std::expected<Variant, ParseError> build_alternative(Matches& matches) {
  auto value = build_struct<std::variant_alternative_t<I, Variant>>(matches);
  if (!value) return std::unexpected(std::move(value.error()));
  return Variant(std::in_place_index<I>, std::move(*value));
}

// The subcommand names of a union's alternatives and their builders, both in
// alternative order.
template <class Variant>
struct Alternatives {
  static constexpr std::size_t count = std::variant_size_v<Variant>;

  static constexpr std::array<std::string_view, count> names =
      []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<std::string_view, count>{std::variant_alternative_t<I, Variant>::subcommand...};
      }(std::make_index_sequence<count>{});

  static constexpr std::array<Builder<Variant>, count> builders =
      []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<Builder<Variant>, count>{&build_alternative<Variant, I>...};
      }(std::make_index_sequence<count>{});

  static std::optional<std::size_t> index_of(std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return static_cast<std::size_t>(found - names.begin());
  }
};

template <class Variant>
std::expected<Variant, ParseError> from_subcommand(Matches& matches) {
  auto subcommand = matches.take_subcommand();
  if (!subcommand) {
    return std::unexpected(ParseError(cmdline::facts::UnmatchedSubcommand{}));
  }
  auto& [name, sub_matches] = *subcommand;
  const std::optional<std::size_t> index = Alternatives<Variant>::index_of(name);
  if (!index) {
    return std::unexpected(ParseError(cmdline::facts::UnhandledSubcommand{std::string(name)}));
  }
  return Alternatives<Variant>::builders[*index](sub_matches);
}

}  // namespace

bool is_known_subcommand(std::string_view name) {
  return Alternatives<Commands>::index_of(name).has_value();
}

template <>
std::expected<Commands, ParseError> from_matches<Commands>(Matches& matches) {
  return from_subcommand<Commands>(matches);
}

template <>
std::expected<LiveCommands, ParseError> from_matches<LiveCommands>(Matches& matches) {
  return from_subcommand<LiveCommands>(matches);
}

template <>
std::expected<Cli, ParseError> from_matches<Cli>(Matches& matches) {
  const std::optional<std::string_view> name = matches.subcommand_name();
  if (!name || !is_known_subcommand(*name)) return Cli{};
  auto command = from_matches<Commands>(matches);
  if (!command) return std::unexpected(std::move(command.error()));
  return Cli{std::move(*command)};
}

}  // namespace vorn::cli
