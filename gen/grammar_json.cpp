/*
 * Turns a command tree into JSON text by recursion. Every value is rendered to finished JSON
 * first, then paired with its key and laid out; keys are escaped on the way, but values are
 * inserted verbatim. Nested text is never indented again, so each helper must be given the indent
 * of its final place.
 */
#include "grammar_json.hpp"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "argument_facts.hpp"
#include "json_text.hpp"

namespace vorn::gen {
namespace {

// The caller decides presence here, so a present but empty text becomes "" and not null; the
// overload below takes empty to mean absent.
std::string text_or_null(std::string_view text, bool present) { return present ? json_string(text) : "null"; }
std::string text_or_null(std::string_view text) { return text_or_null(text, !text.empty()); }
std::string boolean(bool value) { return value ? "true" : "false"; }

// Writes the members of one object, one per line at `indent`; `members`
// holds key and value (already JSON) pairs.
void write_object(std::string& out, std::span<const std::pair<std::string_view, std::string>> members,
                  const std::string& indent) {
  // The opening brace gets no indent because it follows a key or an indent already written; only
  // the members and the closing brace are indented.
  out += "{\n";
  for (std::size_t i = 0; i < members.size(); ++i) {
    out += indent + "  " + json_string(members[i].first) + ": " + members[i].second;
    // JSON allows no comma after the last member, hence the look ahead.
    out += i + 1 < members.size() ? ",\n" : "\n";
  }
  out += indent + "}";
}

// An array of already written JSON values, one per line at `indent`.
std::string array(const std::vector<std::string>& items, const std::string& indent) {
  // Without this an empty list would be spread over two lines.
  if (items.empty()) return "[]";
  std::string out = "[\n";
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Only an item's first line is indented here; the later lines of a nested object must already
    // carry their own.
    out += indent + "  " + items[i];
    out += i + 1 < items.size() ? ",\n" : "\n";
  }
  return out + indent + "]";
}

std::string argument(const cmdline::Arg& arg, const std::string& indent) {
  // An absent short name is a zero character, which would still make a string of length one, so
  // its presence is passed explicitly. A flag gets null for its value name and default, even if it
  // has a default, but its type is still written.
  const std::pair<std::string_view, std::string> members[] = {
      {"id", json_string(arg.id())},
      {"positional", boolean(arg.is_positional())},
      {"long", text_or_null(arg.long_name())},
      {"short", text_or_null(std::string(1, arg.short_name()), arg.short_name() != 0)},
      {"value_name", text_or_null(arg.value_name(), !arg.is_flag())},
      {"type", json_string(type_keyword(arg.type()))},
      {"required", boolean(arg.is_required())},
      {"default", text_or_null(arg.default_value(), arg.has_default() && !arg.is_flag())},
      {"trailing", boolean(arg.is_trailing())},
      {"help", text_or_null(arg.help())},
  };
  std::string out;
  write_object(out, members, indent);
  return out;
}

// Where a command stands: the root carries the schema version.
enum class Place { Root, Subcommand };

// An alias, which the parser understands but never shows: every alias is hidden.
std::string alias(std::string_view name) { return "{\"name\": " + json_string(name) + ", \"hidden\": true}"; }

std::string command_object(const cmdline::Command& command, const std::string& indent, Place place) {
  // Array items sit four spaces inside this object: at the root, "args" is at two, each argument's
  // braces at four and its keys at six.
  const std::string inner = indent + "    ";
  std::vector<std::string> aliases, args, subcommands;
  for (const std::string_view name : command.aliases()) aliases.push_back(alias(name));
  for (const cmdline::Arg& arg : command.args()) args.push_back(argument(arg, inner));
  // Hidden subcommands are not filtered out, and passing `Place::Subcommand` keeps the schema
  // version out of nested objects.
  for (const cmdline::Command& sub : command.subcommands()) subcommands.push_back(command_object(sub, inner, Place::Subcommand));

  std::vector<std::pair<std::string_view, std::string>> members;
  if (place == Place::Root) members.emplace_back("schema_version", std::to_string(grammar_schema_version));
  members.emplace_back("name", json_string(command.name()));
  // Without a version the key is left out altogether, whereas an empty about text is written as
  // null.
  if (command.has_version()) members.emplace_back("version", json_string(command.version()));
  members.emplace_back("about", text_or_null(command.about()));
  members.emplace_back("hidden", boolean(command.is_hidden()));
  members.emplace_back("subcommand_required", boolean(command.is_subcommand_required()));
  members.emplace_back("help_when_empty", boolean(command.shows_help_when_empty()));
  members.emplace_back("aliases", array(aliases, indent + "  "));
  members.emplace_back("args", array(args, indent + "  "));
  members.emplace_back("subcommands", array(subcommands, indent + "  "));
  std::string out;
  write_object(out, members, indent);
  return out;
}

}  // namespace

// The final newline is part of the text, so it counts when a committed copy is compared.
std::string grammar_json(const cmdline::Command& root) { return command_object(root, "", Place::Root) + "\n"; }

}  // namespace vorn::gen
