// The single-line debug rendering of the command model, driven by each
// struct's rows: its model name, then its fields by id in row order.
#include <array>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "field_rows.hpp"
#include "vorn/cmdline/escape.hpp"
#include "vorn/cmdline/path_text.hpp"
#include "vorn/model.hpp"

namespace vorn::cli {
namespace {

using rows::FieldRow;
using rows::Storage;
using rows::StructRows;
using rows::UnionRows;

// Enough for every rendering without message lists, so that the common case
// allocates once.
constexpr std::size_t expected_rendering_size = 256;

void append_union(std::string& out, const UnionRows& rows, const void* value);

void append_value(std::string& out, const std::string& text) {
  cmdline::append_quoted(out, text, cmdline::EscapeTarget::Debug);
}

// A path renders like a string of its word, which need not be UTF-8.
void append_value(std::string& out, const std::filesystem::path& path) {
  cmdline::append_quoted(out, cmdline::word_from_path(path), cmdline::EscapeTarget::Debug);
}

void append_value(std::string& out, bool flag) { out += flag ? "true" : "false"; }

void append_value(std::string& out, std::uint64_t number) {
  std::array<char, 24> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
  out.append(digits.data(), end);
}

void append_value(std::string& out, const std::vector<std::string>& list) {
  out += '[';
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) out += ", ";
    append_value(out, list[i]);
  }
  out += ']';
}

// `None`, or `Some(` the value `)`, the value rendered by `append`.
template <class Append>
void append_optional(std::string& out, bool present, Append append) {
  if (!present) {
    out += "None";
    return;
  }
  out += "Some(";
  append();
  out += ')';
}

template <class T>
void append_optional(std::string& out, const void* member) {
  const auto& maybe = *static_cast<const std::optional<T>*>(member);
  append_optional(out, maybe.has_value(), [&] { append_value(out, *maybe); });
}

template <class T>
void append_plain(std::string& out, const void* member) {
  append_value(out, *static_cast<const T*>(member));
}

void append_field(std::string& out, const FieldRow& field, const void* member) {
  switch (field.storage) {
    case Storage::Text: return append_plain<std::string>(out, member);
    case Storage::OptionalText: return append_optional<std::string>(out, member);
    case Storage::Flag: return append_plain<bool>(out, member);
    case Storage::Number64: return append_plain<std::uint64_t>(out, member);
    case Storage::OptionalNumber64: return append_optional<std::uint64_t>(out, member);
    case Storage::Number32: return append_value(out, std::uint64_t{*static_cast<const std::uint32_t*>(member)});
    case Storage::OptionalPath: return append_optional<std::filesystem::path>(out, member);
    case Storage::TextList: return append_plain<std::vector<std::string>>(out, member);
    case Storage::Subcommand: return append_union(out, *field.subcommands, member);
    case Storage::OptionalSubcommand: {
      const void* value = field.subcommands->in_optional(member);
      return append_optional(out, value != nullptr, [&] { append_union(out, *field.subcommands, value); });
    }
  }
}

// `Name` for a struct without fields, else `Name { a: x, b: y }`.
void append_struct(std::string& out, const StructRows& rows, const void* object) {
  out += rows.model_name;
  if (rows.fields.empty()) return;
  out += " {";
  std::string_view separator = " ";
  for (const FieldRow& field : rows.fields) {
    out += separator;
    out += field.id;
    out += ": ";
    // The walk only reads: the accessor that finds a member serves both ways.
    append_field(out, field, field.member(const_cast<void*>(object)));
    separator = ", ";
  }
  out += " }";
}

void append_union(std::string& out, const UnionRows& rows, const void* value) {
  const std::size_t index = rows.index(value);
  append_struct(out, rows.alternatives[index], rows.alternative(value, index));
}

std::string render(const UnionRows& rows, const void* value) {
  std::string out;
  out.reserve(expected_rendering_size);
  append_union(out, rows, value);
  return out;
}

}  // namespace

std::string debug_string(const Commands& command) { return render(rows::commands, &command); }

std::string debug_string(const LiveCommands& command) { return render(rows::live_commands, &command); }

}  // namespace vorn::cli
