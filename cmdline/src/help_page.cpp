// A command's help, usage and version as data, read from its definition.
#include <algorithm>

#include "vorn/cmdline/help.hpp"
#include "argument_names.hpp"

namespace cmdline {
namespace {

// The help text beside an argument, followed by its default when it has one.
std::string describe(const Arg& arg) {
  std::string text(arg.help());
  if (arg.has_default()) {
    if (!text.empty()) text += ' ';
    text += "[default: ";
    text += arg.default_value();
    text += ']';
  }
  return text;
}

// "-m, --message <MESSAGE>", the switches marked as what to type.
StyledText switch_label(const Arg& arg) {
  StyledText out;
  if (arg.short_name() != 0) {
    append(out, Style::Literal, std::string{'-', arg.short_name()});
    if (!arg.long_name().empty()) append(out, Style::Plain, ", ");
  }
  if (!arg.long_name().empty()) append(out, Style::Literal, "--" + std::string(arg.long_name()));
  if (!arg.is_flag()) append(out, Style::Plain, " <" + value_placeholder(arg) + '>');
  return out;
}

// The switch's label; one without a short name is indented to line its long
// name up with the others'.
StyledText switch_column(const Arg& arg) {
  StyledText out;
  if (arg.short_name() == 0) append(out, Style::Plain, "    ");
  append(out, switch_label(arg));
  return out;
}

// A built-in switch row: "-h, --help".
HelpRow built_in_switch(const BuiltInSwitch& built_in) {
  StyledText name;
  append(name, Style::Literal, std::string{'-', built_in.short_name});
  append(name, Style::Plain, ", ");
  append(name, Style::Literal, "--" + std::string(built_in.long_name));
  return {std::move(name), std::string(built_in.description)};
}

HelpRow literal_row(std::string_view name, std::string_view description) {
  return {{{Style::Literal, std::string(name)}}, std::string(description)};
}

HelpRow placeholder_row(std::string name, std::string description) {
  return {{{Style::Plain, std::move(name)}}, std::move(description)};
}

void add_section(HelpPage& page, std::string_view title, std::vector<HelpRow> rows) {
  if (!rows.empty()) page.sections.push_back({std::string(title), std::move(rows)});
}

// Usage with `literal` as what to type and `rest` as the placeholders after it.
StyledText usage_of(std::string_view literal, std::string_view rest) {
  StyledText out{{Style::Heading, "Usage:"}, {Style::Plain, " "}, {Style::Literal, std::string(literal)}};
  append(out, Style::Plain, rest);
  return out;
}

// A subcommand must be given: one is required, or the command shows its help
// when given nothing and has no argument that could be given instead.
bool needs_subcommand(const Command& command) {
  return command.is_subcommand_required() || (command.shows_help_when_empty() && command.args().empty());
}

}  // namespace

std::string argument_label(const Arg& arg) {
  return arg.is_positional() ? detail::positional_usage(arg) : plain_text(switch_label(arg));
}

StyledText usage_line(const Command& command, std::string_view command_path) {
  std::string rest;
  const auto args = command.args();
  if (std::ranges::any_of(args, [](const Arg& arg) { return !arg.is_positional(); })) rest += " [OPTIONS]";
  for (const Arg& arg : args) {
    if (arg.is_positional()) rest += ' ' + detail::positional_usage(arg);
  }
  if (!command.subcommands().empty()) rest += needs_subcommand(command) ? " <COMMAND>" : " [COMMAND]";
  return usage_of(command_path, rest);
}

std::string render_usage(const Command& command, std::string_view command_path) {
  return plain_text(usage_line(command, command_path));
}

HelpPage help_page(const Command& command, std::string_view command_path) {
  HelpPage page{std::string(command.about()), usage_line(command, command_path), {}};

  std::vector<HelpRow> rows;
  for (const Command& sub : command.subcommands()) {
    if (!sub.is_hidden()) rows.push_back(literal_row(sub.name(), sub.about()));
  }
  if (command.offers_help_command()) rows.push_back(literal_row(help_command.name, help_command.about));
  add_section(page, "Commands", std::move(rows));

  rows.clear();
  for (const Arg& arg : command.args()) {
    if (arg.is_positional()) rows.push_back(placeholder_row(detail::positional_usage(arg), describe(arg)));
  }
  add_section(page, "Arguments", std::move(rows));

  rows.clear();
  for (const Arg& arg : command.args()) {
    if (!arg.is_positional()) rows.push_back({switch_column(arg), describe(arg)});
  }
  for (const BuiltInSwitch& built_in : built_in_switches(command)) rows.push_back(built_in_switch(built_in));
  add_section(page, "Options", std::move(rows));
  return page;
}

HelpPage help_command_page(std::string_view parent_path) {
  HelpPage page{std::string(help_command.about),
                usage_of(std::string(parent_path) + ' ' + std::string(help_command.name),
                         ' ' + std::string(help_command.operand)),
                {}};
  std::vector<HelpRow> rows;
  rows.push_back(placeholder_row(std::string(help_command.operand), std::string(help_command.operand_help)));
  add_section(page, "Arguments", std::move(rows));
  return page;
}

std::string render_help(const Command& command, std::string_view command_path) {
  return plain_text(layout_help(help_page(command, command_path), 0));
}

std::string render_version(const Command& command) {
  std::string out(command.name());
  out += ' ';
  out += command.version();
  out += '\n';
  return out;
}

}  // namespace cmdline
