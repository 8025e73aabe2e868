// The command model written back as an argument vector: the mirror of the
// conversion in from_matches.cpp. Each struct's rows give its command name
// and its fields' ids in order, and the definition gives each id's form, so
// no struct has code of its own here either.
#include <array>
#include <charconv>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vorn/cmdline/argv_writer.hpp"
#include "vorn/cmdline/path_text.hpp"
#include "field_rows.hpp"
#include "vorn/cli.hpp"
#include "vorn/grammar.hpp"

namespace vorn::cli {
namespace {

using cmdline::ArgvWriter;
using rows::FieldRow;
using rows::Storage;
using rows::StructRows;
using rows::UnionRows;

using Written = std::expected<void, ParseError>;

Written write_union(ArgvWriter& writer, const UnionRows& rows, const void* value);

Written write_number(ArgvWriter& writer, std::string_view id, std::uint64_t number) {
  std::array<char, 24> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
  return writer.value(id, std::string_view(digits.data(), end));
}

// A path goes as its word, which need not be UTF-8 on POSIX: the parse keeps
// its bytes there.
Written write_path(ArgvWriter& writer, std::string_view id, const std::filesystem::path& path) {
  return writer.value(id, cmdline::word_from_path(path));
}

template <class T>
const T& as(const void* member) {
  return *static_cast<const T*>(member);
}

// Writes the value of the member: a false flag, an absent optional and an
// empty list are what the parse gives when the argument is absent, so they
// write nothing.
Written write_field(ArgvWriter& writer, const FieldRow& field, const void* member) {
  const std::string_view id = field.id;
  switch (field.storage) {
    case Storage::Text: return writer.value(id, as<std::string>(member));
    case Storage::OptionalText: {
      const auto& text = as<std::optional<std::string>>(member);
      return text ? writer.value(id, *text) : Written{};
    }
    case Storage::Flag:
      if (as<bool>(member)) writer.flag(id);
      return {};
    case Storage::Number64: return write_number(writer, id, as<std::uint64_t>(member));
    case Storage::OptionalNumber64: {
      const auto& number = as<std::optional<std::uint64_t>>(member);
      return number ? write_number(writer, id, *number) : Written{};
    }
    case Storage::Number32: return write_number(writer, id, as<std::uint32_t>(member));
    case Storage::OptionalPath: {
      const auto& path = as<std::optional<std::filesystem::path>>(member);
      return path ? write_path(writer, id, *path) : Written{};
    }
    case Storage::TextList:
      for (const std::string& word : as<std::vector<std::string>>(member)) {
        if (Written written = writer.value(id, word); !written) return written;
      }
      return {};
    // The nested union continues the command line under the command that owns it.
    case Storage::Subcommand: return write_union(writer, *field.subcommands, member);
    case Storage::OptionalSubcommand: {
      const void* value = field.subcommands->in_optional(member);
      return value != nullptr ? write_union(writer, *field.subcommands, value) : Written{};
    }
  }
  return {};
}

// The subcommand's name, then its fields in row order; the first value that
// cannot be written ends it.
Written write_struct(ArgvWriter& writer, const StructRows& rows, const void* object) {
  writer.subcommand(rows.command_name);
  for (const FieldRow& field : rows.fields) {
    // The walk only reads: the accessor that finds a member serves both ways.
    if (Written written = write_field(writer, field, field.member(const_cast<void*>(object))); !written) {
      return written;
    }
  }
  return {};
}

Written write_union(ArgvWriter& writer, const UnionRows& rows, const void* value) {
  const std::size_t index = rows.index(value);
  return write_struct(writer, rows.alternatives[index], rows.alternative(value, index));
}

}  // namespace

std::expected<std::vector<std::string>, ParseError> to_args(const Commands& command) {
  const cmdline::Definition definition = build_command();
  // Argument zero is the root command's name.
  ArgvWriter writer(definition.root(), rows::root.command_name);
  if (Written written = write_union(writer, rows::commands, &command); !written) {
    return std::unexpected(std::move(written.error()));
  }
  return std::move(writer).finish();
}

}  // namespace vorn::cli
