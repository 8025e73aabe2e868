/*
 * Spells an argument as text: a switch by its long name, or its short one when it has none, and a
 * value by its declared name or its upper-cased id.
 */
#include "display.hpp"

namespace cmdline::detail {

std::string value_name(const Arg& arg) {
  if (!arg.value_name().empty()) return std::string(arg.value_name());
  std::string name(arg.id());
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return name;
}

std::string switch_name(const Arg& arg) {
  if (!arg.long_name().empty()) return "--" + std::string(arg.long_name());
  // The braces list two characters; parentheses would take '-' as a repeat count.
  return std::string{'-', arg.short_name()};
}

std::string arg_display(const Arg& arg) {
  if (arg.is_positional()) return '<' + value_name(arg) + '>';
  std::string out = switch_name(arg);
  if (!arg.is_flag()) out += " <" + value_name(arg) + '>';
  return out;
}

std::string positional_usage(const Arg& arg) {
  std::string out = arg.is_required() ? '<' + value_name(arg) + '>' : '[' + value_name(arg) + ']';
  if (arg.is_trailing()) out += "...";
  return out;
}

}  // namespace cmdline::detail
