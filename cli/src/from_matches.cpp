// Conversion of a match result into the command model. One walk serves every
// struct and both unions: it reads each struct's rows for the ids of its
// fields and each union's rows for the names of its alternatives.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "field_rows.hpp"
#include "vorn/cli.hpp"
#include "vorn/cmdline/matches.hpp"

namespace vorn::cli {
namespace {

using cmdline::Matches;
using cmdline::ParseError;
using rows::FieldRow;
using rows::Storage;
using rows::StructRows;
using rows::UnionRows;

using Filled = std::expected<void, ParseError>;

ParseError missing_argument(std::string_view id) {
  return ParseError(cmdline::facts::UnmatchedArgument{std::string(id)});
}

Filled fill_struct(const StructRows& rows, void* object, Matches& matches);

// Moves the value of `id` into `member`; a value the parse always gives
// (a required argument, a flag, a default) must be there.
template <class T>
Filled take_required(Matches& matches, std::string_view id, void* member) {
  std::optional<T> value = matches.take_one<T>(id);
  if (!value) return std::unexpected(missing_argument(id));
  *static_cast<T*>(member) = std::move(*value);
  return {};
}

template <class T>
Filled take_optional(Matches& matches, std::string_view id, void* member) {
  *static_cast<std::optional<T>*>(member) = matches.take_one<T>(id);
  return {};
}

// Makes the alternative that the matched subcommand names, through `make`,
// and fills it from the subcommand's own matches.
template <class Make>
Filled fill_alternative(const UnionRows& rows, Matches& matches, Make make) {
  auto subcommand = matches.take_subcommand();
  if (!subcommand) return std::unexpected(ParseError(cmdline::facts::UnmatchedSubcommand{}));
  auto& [name, sub_matches] = *subcommand;
  const std::size_t index = rows.find(name);
  if (index == rows.alternatives.size()) {
    return std::unexpected(ParseError(cmdline::facts::UnhandledSubcommand{std::string(name)}));
  }
  return fill_struct(rows.alternatives[index], make(index), sub_matches);
}

Filled fill_union(const UnionRows& rows, void* value, Matches& matches) {
  return fill_alternative(rows, matches, [&](std::size_t index) { return rows.emplace(value, index); });
}

// An optional union stays empty when no subcommand it knows was matched.
Filled fill_optional_union(const UnionRows& rows, void* optional, Matches& matches) {
  const std::optional<std::string_view> name = matches.subcommand_name();
  if (!name || rows.find(*name) == rows.alternatives.size()) return {};
  return fill_alternative(rows, matches, [&](std::size_t index) { return rows.emplace_optional(optional, index); });
}

Filled fill_field(const FieldRow& field, void* object, Matches& matches) {
  void* member = field.member(object);
  const std::string_view id = field.id;
  switch (field.storage) {
    case Storage::Text: return take_required<std::string>(matches, id, member);
    case Storage::OptionalText: return take_optional<std::string>(matches, id, member);
    case Storage::Flag: return take_required<bool>(matches, id, member);
    case Storage::Number64: return take_required<std::uint64_t>(matches, id, member);
    case Storage::OptionalNumber64: return take_optional<std::uint64_t>(matches, id, member);
    case Storage::Number32: return take_required<std::uint32_t>(matches, id, member);
    case Storage::OptionalPath: return take_optional<std::filesystem::path>(matches, id, member);
    case Storage::TextList:
      *static_cast<std::vector<std::string>*>(member) =
          matches.take_all<std::string>(id).value_or(std::vector<std::string>{});
      return {};
    case Storage::Subcommand: return fill_union(*field.subcommands, member, matches);
    case Storage::OptionalSubcommand: return fill_optional_union(*field.subcommands, member, matches);
  }
  return {};
}

// Fills the struct's fields in row order; the first failing field ends it.
Filled fill_struct(const StructRows& rows, void* object, Matches& matches) {
  for (const FieldRow& field : rows.fields) {
    if (Filled filled = fill_field(field, object, matches); !filled) return filled;
  }
  return {};
}

template <class T>
std::expected<T, ParseError> convert(Matches& matches, Filled (*fill)(void*, Matches&)) {
  std::expected<T, ParseError> out;
  if (Filled filled = fill(&*out, matches); !filled) return std::unexpected(std::move(filled.error()));
  return out;
}

}  // namespace

template <>
std::expected<Commands, ParseError> from_matches<Commands>(Matches& matches) {
  return convert<Commands>(matches, [](void* value, Matches& m) { return fill_union(rows::commands, value, m); });
}

template <>
std::expected<LiveCommands, ParseError> from_matches<LiveCommands>(Matches& matches) {
  return convert<LiveCommands>(matches,
                               [](void* value, Matches& m) { return fill_union(rows::live_commands, value, m); });
}

template <>
std::expected<Cli, ParseError> from_matches<Cli>(Matches& matches) {
  return convert<Cli>(matches, [](void* value, Matches& m) { return fill_struct(rows::root, value, m); });
}

}  // namespace vorn::cli
