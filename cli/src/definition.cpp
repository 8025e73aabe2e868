// The command definition of `vorn`, built from the tables at every call.
#include <cstddef>
#include <type_traits>
#include <utility>
#include <variant>

#include "tables.hpp"
#include "vorn/grammar.hpp"

namespace vorn::cli {
namespace {

template <class Struct>
cmdline::Command build(cmdline::Arena& arena);

// Attaches the commands of the alternatives of `Union`, in order.
template <class Union>
void attach_subcommands(cmdline::Command& command) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    command.subcommands({&build<std::variant_alternative_t<I, Union>>...});
  }(std::make_index_sequence<std::variant_size_v<Union>>{});
}

// Attaches the subcommands that row I of `Struct`'s table stands for, if it
// is a union of subcommands; a plain union makes one of them required.
template <class Struct, std::size_t I>
void attach_if_subcommands(cmdline::Command& command) {
  using Field = std::remove_cvref_t<decltype(fields::row<Struct, I>())>;
  if constexpr (Field::is_subcommands) {
    using Member = typename Field::member_type;
    if constexpr (!fields::is_optional<Member>) command.subcommand_required();
    attach_subcommands<fields::unwrapped<Member>>(command);
  }
}

// The command whose table is `table<Struct>`, its lists in `arena`.
template <class Struct>
cmdline::Command build(cmdline::Arena& arena) {
  constexpr const auto& table = cli::table<Struct>;
  cmdline::Command command(table.name, arena);
  command.about(table.about);
  if constexpr (!table.version_text.empty()) command.version(table.version_text);
  for (const std::string_view alias : table.aliases()) command.hidden_alias(alias);
  if constexpr (table.is_hidden) command.hidden();
  if constexpr (table.shows_help_when_empty) command.help_when_empty();
  // A struct with fields names the group of its arguments, even when the
  // only field is its subcommand.
  if constexpr (!fields::arguments<Struct>.empty()) {
    command.grouped_args(fields::model_name<Struct>(), fields::arguments<Struct>);
  } else if constexpr (fields::row_count<Struct> > 0) {
    command.group(fields::model_name<Struct>());
  }
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (attach_if_subcommands<Struct, I>(command), ...);
  }(std::make_index_sequence<fields::row_count<Struct>>{});
  return command;
}

}  // namespace

cmdline::Command build_command(cmdline::Arena& arena) { return build<Cli>(arena); }

cmdline::Definition build_command() {
  return cmdline::Definition([](cmdline::Arena& arena) { return build_command(arena); });
}

}  // namespace vorn::cli
