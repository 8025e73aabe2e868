// The grammar's tables as plain data read at run time: for each command its
// name, its model name and one row per member of its model struct, saying how
// the member is stored and where it lies. The conversion into the model, the
// debug rendering and to_args walk these rows, so none of them is a template
// over the model: the tables are compiled once, in field_rows.cpp, and a
// change to the model recompiles that unit and not the walks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace vorn::cli::rows {

// How a member is stored.
enum class Storage : std::uint8_t {
  Text,              // std::string
  OptionalText,      // std::optional<std::string>
  Flag,              // bool
  Number64,          // std::uint64_t
  OptionalNumber64,  // std::optional<std::uint64_t>
  Number32,          // std::uint32_t
  OptionalPath,      // std::optional<std::filesystem::path>
  TextList,          // std::vector<std::string>
  Subcommand,        // a union of model structs, one per subcommand
  OptionalSubcommand,  // the same in a std::optional: empty when no subcommand it knows was given
};

struct UnionRows;

// One member of a model struct and the argument (or subcommand) that fills it.
struct FieldRow {
  std::string_view id;
  Storage storage;
  // The member within an object of its struct.
  void* (*member)(void* object);
  // For Subcommand and OptionalSubcommand: the union the member holds.
  const UnionRows* subcommands = nullptr;
};

// A model struct and the command that fills it.
struct StructRows {
  std::string_view command_name;
  std::string_view model_name;
  std::span<const FieldRow> fields;
};

// A union of model structs (std::variant), its alternatives in order.
struct UnionRows {
  std::span<const StructRows> alternatives;
  // Which alternative a value of the union holds, and where it is.
  std::size_t (*index)(const void* value);
  const void* (*alternative)(const void* value, std::size_t index);
  // Makes a value of the union hold alternative `index`, default-made, and
  // returns that alternative; `emplace_optional` does the same in an
  // optional of the union, which it fills.
  void* (*emplace)(void* value, std::size_t index);
  void* (*emplace_optional)(void* optional, std::size_t index);
  // The union within an optional of it, or null when the optional is empty.
  const void* (*in_optional)(const void* optional);

  // The position of the alternative whose command is called `name` (aliases
  // are not names), or the number of alternatives when there is none.
  constexpr std::size_t find(std::string_view name) const {
    std::size_t at = 0;
    while (at < alternatives.size() && alternatives[at].command_name != name) ++at;
    return at;
  }
};

// The root command's rows (`Cli`), and those of the two unions of subcommands
// (`Commands`, `LiveCommands`).
extern const StructRows root;
extern const UnionRows& commands;
extern const UnionRows& live_commands;

}  // namespace vorn::cli::rows
