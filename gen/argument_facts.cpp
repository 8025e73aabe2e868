/*
 * Words the type and presence of a command-line argument as short English phrases, with both type
 * wordings drawn from one table and flags given no phrase.
 */
#include "argument_facts.hpp"

#include <algorithm>
#include <cstdlib>

namespace vorn::gen {
namespace {

struct TypeNames {
  cmdline::ValueType type;
  std::string_view keyword;
  std::string_view prose;
};

constexpr TypeNames type_names[] = {
    {cmdline::ValueType::String, "string", "string"},
    {cmdline::ValueType::U64, "u64", "unsigned 64-bit integer"},
    {cmdline::ValueType::U32, "u32", "unsigned 32-bit integer"},
    {cmdline::ValueType::Path, "path", "path"},
    {cmdline::ValueType::Flag, "flag", "flag"},
};

// The reference points into a static table, so views taken from it stay valid for the whole run.
const TypeNames& names_of(cmdline::ValueType type) {
  const auto* found = std::ranges::find(type_names, type, &TypeNames::type);
  if (found == std::ranges::end(type_names)) std::abort();  // a value type without names
  return *found;
}

}  // namespace

std::string type_prose(const cmdline::Arg& arg) {
  if (arg.is_flag()) return {};
  const std::string_view prose = names_of(arg.type()).prose;
  // The plural is a bare "s", as in "list of paths", so each prose entry must end in a noun that
  // takes one.
  return arg.is_trailing() ? "list of " + std::string(prose) + "s" : std::string(prose);
}

std::string_view type_keyword(cmdline::ValueType type) { return names_of(type).keyword; }

std::string presence(const cmdline::Arg& arg) {
  if (arg.is_flag()) return {};
  const std::string default_fact = "default: " + std::string(arg.default_value());
  // A default already spelled out in the help, such as "default: 8", is not repeated; the argument
  // is then just "optional".
  const bool default_untold = arg.has_default() && !arg.help().contains(default_fact);
  std::string out = arg.is_required() ? "required" : default_untold ? default_fact : "optional";
  if (arg.is_trailing()) out += "; once given, takes every later word";
  return out;
}

}  // namespace vorn::gen
