// The command model written back as an argument vector: the mirror of the
// conversion in from_matches.cpp. Each struct's table gives its command name
// and its fields' ids in order, and the definition gives each id's form, so
// no struct has code of its own here either.
#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "vorn/cmdline/argv_writer.hpp"
#include "vorn/cmdline/path_text.hpp"
#include "vorn/cli.hpp"
#include "vorn/grammar.hpp"
#include "tables.hpp"

namespace vorn::cli {
namespace {

using cmdline::ArgvWriter;
using fields::FieldResult;

// The root command's name, which to_args writes as argument zero.
constexpr std::string_view argument_zero = table<Cli>.name;

template <class Variant>
FieldResult write_variant(ArgvWriter& writer, const Variant& value);

// One overload per field type: writes the value of `id`.

FieldResult write_field(ArgvWriter& writer, std::string_view id, const std::string& text) {
  return writer.value(id, text);
}

// A path goes as its word, which need not be UTF-8 on POSIX: the parse keeps
// its bytes there.
FieldResult write_field(ArgvWriter& writer, std::string_view id, const std::filesystem::path& path) {
  return writer.value(id, cmdline::word_from_path(path));
}

// A false flag is what the parse gives when the switch is absent.
FieldResult write_field(ArgvWriter& writer, std::string_view id, bool flag) {
  if (flag) writer.flag(id);
  return {};
}

template <std::unsigned_integral Integer>
  requires(!std::same_as<Integer, bool>)
FieldResult write_field(ArgvWriter& writer, std::string_view id, Integer number) {
  std::array<char, 24> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
  return writer.value(id, std::string_view(digits.data(), end));
}

template <class T>
FieldResult write_field(ArgvWriter& writer, std::string_view id, const std::optional<T>& maybe) {
  if (!maybe) return {};
  return write_field(writer, id, *maybe);
}

FieldResult write_field(ArgvWriter& writer, std::string_view id, const std::vector<std::string>& list) {
  for (const std::string& word : list) {
    if (FieldResult written = writer.value(id, word); !written) return written;
  }
  return {};
}

// The nested union continues the command line under the command that owns it.
FieldResult write_field(ArgvWriter& writer, std::string_view /*id*/, const LiveCommands& command) {
  return write_variant(writer, command);
}

// The subcommand's name, then its fields in table order; the first value that
// cannot be written ends it.
template <class Struct>
FieldResult write_struct(ArgvWriter& writer, const Struct& value) {
  writer.subcommand(table<Struct>.name);
  return fields::for_each_field<Struct>(
      [&](const auto& field) { return write_field(writer, field.id, value.*field.member); });
}

template <class Variant>
FieldResult write_variant(ArgvWriter& writer, const Variant& value) {
  return std::visit([&](const auto& alternative) { return write_struct(writer, alternative); }, value);
}

}  // namespace

std::expected<std::vector<std::string>, ParseError> to_args(const Commands& command) {
  const cmdline::Definition definition = build_command();
  ArgvWriter writer(definition.root(), argument_zero);
  if (FieldResult written = write_variant(writer, command); !written) return std::unexpected(std::move(written.error()));
  return std::move(writer).finish();
}

}  // namespace vorn::cli
