// Conversion of a match result into the command model. One procedure serves
// every struct and both unions: it reads each struct's table for the ids of
// its fields and each union's tables for the names of its alternatives.
#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "tables.hpp"
#include "vorn/grammar.hpp"

namespace vorn::cli {
namespace {

using cmdline::Matches;
using cmdline::ParseError;
using fields::FieldResult;

ParseError missing_argument(std::string_view id) {
  return ParseError(cmdline::facts::UnmatchedArgument{std::string(id)});
}

ParseError no_subcommand() {
  return ParseError(cmdline::facts::UnmatchedSubcommand{});
}

ParseError unknown_subcommand(std::string_view name) {
  return ParseError(cmdline::facts::UnhandledSubcommand{std::string(name)});
}

template <class Union>
std::expected<Union, ParseError> from_subcommand(Matches& matches);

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
  requires(!fields::is_union<T>)
FieldResult take_field(Matches& matches, std::string_view id, std::optional<T>& out) {
  out = matches.take_one<T>(id);
  return {};
}

FieldResult take_field(Matches& matches, std::string_view id, std::vector<std::string>& out) {
  out = matches.take_all<std::string>(id).value_or(std::vector<std::string>{});
  return {};
}

// A union of subcommands is filled from the same Matches: the one of the
// command that owns it.
template <class... Alternatives>
FieldResult take_field(Matches& matches, std::string_view /*id*/, std::variant<Alternatives...>& out) {
  auto command = from_subcommand<std::variant<Alternatives...>>(matches);
  if (!command) return std::unexpected(std::move(command.error()));
  out = std::move(*command);
  return {};
}

// An optional union stays empty when no subcommand it knows was matched.
template <class... Alternatives>
FieldResult take_field(Matches& matches, std::string_view id, std::optional<std::variant<Alternatives...>>& out) {
  using Union = std::variant<Alternatives...>;
  const std::optional<std::string_view> name = matches.subcommand_name();
  if (!name || !fields::alternative_named<Union>(*name)) return {};
  return take_field(matches, id, out.emplace());
}

// Builds the struct from its fields in table order; the first failing field
// ends the conversion.
template <class Struct>
std::expected<Struct, ParseError> build_struct(Matches& matches) {
  Struct value{};
  FieldResult result = fields::for_each_field<Struct>(
      [&](const auto& field) { return take_field(matches, field.id, value.*field.member); });
  if (!result) return std::unexpected(std::move(result.error()));
  return value;
}

template <class Union, std::size_t I>
std::expected<Union, ParseError> build_alternative(Matches& matches) {
  auto value = build_struct<std::variant_alternative_t<I, Union>>(matches);
  if (!value) return std::unexpected(std::move(value.error()));
  return Union(std::in_place_index<I>, std::move(*value));
}

template <class Union>
using Builder = std::expected<Union, ParseError> (*)(Matches&);

// The builders of a union's alternatives, in alternative order.
template <class Union>
constexpr auto builders = []<std::size_t... I>(std::index_sequence<I...>) {
  return std::array<Builder<Union>, sizeof...(I)>{&build_alternative<Union, I>...};
}(std::make_index_sequence<std::variant_size_v<Union>>{});

template <class Union>
std::expected<Union, ParseError> from_subcommand(Matches& matches) {
  auto subcommand = matches.take_subcommand();
  if (!subcommand) return std::unexpected(no_subcommand());
  auto& [name, sub_matches] = *subcommand;
  const std::optional<std::size_t> index = fields::alternative_named<Union>(name);
  if (!index) return std::unexpected(unknown_subcommand(name));
  return builders<Union>[*index](sub_matches);
}

}  // namespace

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
  return build_struct<Cli>(matches);
}

}  // namespace vorn::cli
