/*
 * Builds the texts that name an argument in messages and usage lines; the display forms combine
 * the switch name with a placeholder, which falls back to the id in ASCII capitals, so `due-date`
 * becomes `DUE-DATE`.
 */
#include "argument_names.hpp"

#include "vorn/cmdline/help.hpp"

namespace cmdline {

std::string value_placeholder(const Arg& arg) {
  if (!arg.value_name().empty()) return std::string(arg.value_name());
  std::string name(arg.id());
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return name;
}

namespace detail {

std::string switch_name(const Arg& arg) {
  if (!arg.long_name().empty()) return "--" + std::string(arg.long_name());
  // The braces make a string of these two characters; parentheses would repeat the second one 45
  // times.
  return std::string{'-', arg.short_name()};
}

std::string arg_display(const Arg& arg) {
  if (arg.is_positional()) return '<' + value_placeholder(arg) + '>';
  std::string out = switch_name(arg);
  if (!arg.is_flag()) out += " <" + value_placeholder(arg) + '>';
  return out;
}

std::string positional_usage(const Arg& arg) {
  std::string out = arg.is_required() ? '<' + value_placeholder(arg) + '>' : '[' + value_placeholder(arg) + ']';
  if (arg.is_trailing()) out += "...";
  return out;
}

}  // namespace detail
}  // namespace cmdline
