// The single-line debug rendering of the command model, driven by each
// struct's table: its model name, then its fields by id in table order.
#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "vorn/cmdline/escape.hpp"
#include "vorn/cmdline/path_text.hpp"
#include "tables.hpp"
#include "vorn/model.hpp"

namespace vorn::cli {
namespace {

// Enough for every rendering without message lists, so that the common case
// allocates once.
constexpr std::size_t expected_rendering_size = 256;

template <class Variant>
void append_variant(std::string& out, const Variant& value);

void append_value(std::string& out, const std::string& text) {
  cmdline::append_quoted(out, text, cmdline::EscapeTarget::Debug);
}

// A path renders like a string of its word, which need not be UTF-8.
void append_value(std::string& out, const std::filesystem::path& path) {
  cmdline::append_quoted(out, cmdline::word_from_path(path), cmdline::EscapeTarget::Debug);
}

void append_value(std::string& out, bool flag) { out += flag ? "true" : "false"; }

template <std::unsigned_integral Integer>
  requires(!std::same_as<Integer, bool>)
void append_value(std::string& out, Integer number) {
  std::array<char, 24> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
  out.append(digits.data(), end);
}

template <class T>
void append_value(std::string& out, const std::optional<T>& maybe) {
  if (!maybe) {
    out += "None";
    return;
  }
  out += "Some(";
  append_value(out, *maybe);
  out += ')';
}

void append_value(std::string& out, const std::vector<std::string>& list) {
  out += '[';
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) out += ", ";
    append_value(out, list[i]);
  }
  out += ']';
}

void append_value(std::string& out, const LiveCommands& command) { append_variant(out, command); }

// `Name` for a variant without fields, else `Name { a: x, b: y }`.
template <class Struct>
void append_struct(std::string& out, const Struct& value) {
  out += fields::model_name<Struct>();
  if constexpr (fields::row_count<Struct> > 0) {
    out += " {";
    std::string_view separator = " ";
    std::apply(
        [&](const auto&... field) {
          ((out += separator, out += field.id, out += ": ", append_value(out, value.*field.member),
            separator = ", "),
           ...);
        },
        table<Struct>.rows);
    out += " }";
  }
}

template <class Variant>
void append_variant(std::string& out, const Variant& value) {
  std::visit([&](const auto& alternative) { append_struct(out, alternative); }, value);
}

template <class Variant>
std::string render(const Variant& value) {
  std::string out;
  out.reserve(expected_rendering_size);
  append_variant(out, value);
  return out;
}

}  // namespace

std::string debug_string(const Commands& command) { return render(command); }

std::string debug_string(const LiveCommands& command) { return render(command); }

}  // namespace vorn::cli
