// The whole grammar of `vorn` as tables: the root's, and through the families
// every subcommand's. The order of the root's subcommands (and of those of
// `live`) is the order of the alternatives of `Commands` (`LiveCommands`).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include "alarms_hooks.hpp"
#include "field_table.hpp"
#include "live.hpp"
#include "messaging.hpp"
#include "vorn/model.hpp"

namespace vorn::cli {

template <>
inline constexpr auto table<Cli> =
    command("vorn", "Carrier vorn messaging for Claude Code")
        // The one statement of the version: CMakeLists.txt reads it from this line.
        .version("1.9.11")
        .help_when_empty()
        .model_name("Cli")
        .fields(subcommands(&Cli::command, "command"));

namespace fields {

// The command names of the alternatives of `Union`, in order.
template <class Union>
inline constexpr auto subcommand_names = []<std::size_t... I>(std::index_sequence<I...>) {
  return std::array<std::string_view, sizeof...(I)>{table<std::variant_alternative_t<I, Union>>.name...};
}(std::make_index_sequence<std::variant_size_v<Union>>{});

// The position of the alternative of `Union` whose command is called `name`
// (aliases are not names), or none.
template <class Union>
constexpr std::optional<std::size_t> alternative_named(std::string_view name) {
  const auto found = std::ranges::find(subcommand_names<Union>, name);
  if (found == subcommand_names<Union>.end()) return std::nullopt;
  return static_cast<std::size_t>(found - subcommand_names<Union>.begin());
}

}  // namespace fields

// True exactly for the names of the top-level subcommands (case-sensitive;
// aliases are not names).
constexpr bool is_known_subcommand(std::string_view name) {
  return fields::alternative_named<Commands>(name).has_value();
}

}  // namespace vorn::cli
