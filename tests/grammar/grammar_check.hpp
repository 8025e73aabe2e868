// vorn's checks of its command tree beyond the parser's generic ones, run once
// by the tests. Each check appends readable problems ("vorn live fork: ...")
// so that a test can show every fault at once and so that the checks
// themselves can be tried on broken trees.
#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "vorn/cmdline/command.hpp"
#include "vorn/model.hpp"

namespace grammar_check {

using Problems = std::vector<std::string>;

// Checks vorn's own conventions in `command` and every command below it,
// `path` naming `command` (the parser's generic checks are
// cmdline::check_definition): switches spelled after their ids, value names
// that are the ids in upper case, and groups that list exactly the command's
// argument ids in declaration order without restricting them.
void check_conventions(const cmdline::Command& command, const std::string& path, Problems& problems);

// How a model field's type must be declared as an argument.
enum class Presence : std::uint8_t { Always, Optional, List };
struct FieldShape {
  cmdline::ValueType type;
  Presence presence;
};

template <class T>
inline constexpr bool is_variant = false;
template <class... Ts>
inline constexpr bool is_variant<std::variant<Ts...>> = true;

template <class T>
constexpr FieldShape shape_of() {
  using cmdline::ValueType;
  if constexpr (std::same_as<T, std::string>) return {ValueType::String, Presence::Always};
  else if constexpr (std::same_as<T, std::optional<std::string>>) return {ValueType::String, Presence::Optional};
  else if constexpr (std::same_as<T, bool>) return {ValueType::Flag, Presence::Always};
  else if constexpr (std::same_as<T, std::uint64_t>) return {ValueType::U64, Presence::Always};
  else if constexpr (std::same_as<T, std::optional<std::uint64_t>>) return {ValueType::U64, Presence::Optional};
  else if constexpr (std::same_as<T, std::uint32_t>) return {ValueType::U32, Presence::Always};
  else if constexpr (std::same_as<T, std::optional<std::filesystem::path>>) return {ValueType::Path, Presence::Optional};
  else if constexpr (std::same_as<T, std::vector<std::string>>) return {ValueType::String, Presence::List};
  else static_assert(sizeof(T) == 0, "a model field type without an argument shape");
}

// Checks that `arg` can fill a field of the given shape.
void check_field_arg(const cmdline::Arg& arg, std::string_view field, FieldShape shape,
                     const std::string& path, Problems& problems);
// Checks a command's group against its variant: one group named `variant`
// when the variant has fields, none otherwise.
void check_variant_group(const cmdline::Command& command, std::string_view variant, bool has_fields,
                         const std::string& path, Problems& problems);
// Checks that `parent` has exactly `names` as subcommands, in that order.
void check_subcommand_names(const cmdline::Command& parent, const std::vector<std::string_view>& names,
                            const std::string& path, Problems& problems);

template <class Union>
void check_model(const cmdline::Command& parent, const std::string& path, Problems& problems);

// Checks one alternative of a model union against its definition: the
// arguments are exactly the fields that are not nested unions, in order, each
// of the right shape; a nested union field stands for the subcommands.
template <class Alternative>
void check_alternative(const cmdline::Command& command, const std::string& path, Problems& problems) {
  constexpr auto fields = Alternative::fields();
  constexpr bool has_fields = std::tuple_size_v<std::remove_const_t<decltype(fields)>> > 0;
  check_variant_group(command, Alternative::name, has_fields, path, problems);
  std::size_t next_arg = 0;
  bool has_union_field = false;
  std::apply(
      [&](const auto&... field) {
        [[maybe_unused]] auto check_one = [&]<class S, class T>(const vorn::cli::Field<S, T>& f) {
          if constexpr (is_variant<T>) {
            has_union_field = true;
            check_model<T>(command, path, problems);
          } else if (next_arg == command.args().size()) {
            problems.push_back(path + ": no argument for field `" + std::string(f.name) + "`");
          } else {
            check_field_arg(command.args()[next_arg++], f.name, shape_of<T>(), path, problems);
          }
        };
        (check_one(field), ...);
      },
      fields);
  for (std::size_t i = next_arg; i < command.args().size(); ++i) {
    problems.push_back(path + ": argument `" + std::string(command.args()[i].id()) + "` fills no field");
  }
  if (!has_union_field && !command.subcommands().empty()) {
    problems.push_back(path + ": has subcommands but its variant has no union field");
  }
}

// Checks that the subcommands of `parent` are the alternatives of `Union`, in
// declaration order, each agreeing with its alternative.
template <class Union>
void check_model(const cmdline::Command& parent, const std::string& path, Problems& problems) {
  constexpr std::size_t count = std::variant_size_v<Union>;
  std::vector<std::string_view> names;
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (names.push_back(std::variant_alternative_t<I, Union>::subcommand), ...);
  }(std::make_index_sequence<count>{});
  check_subcommand_names(parent, names, path, problems);
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    auto check_at = [&]<std::size_t N>(std::integral_constant<std::size_t, N>) {
      using Alternative = std::variant_alternative_t<N, Union>;
      const cmdline::Command* command = parent.find_subcommand(Alternative::subcommand);
      if (command == nullptr || command->name() != Alternative::subcommand) return;
      check_alternative<Alternative>(*command, path + " " + std::string(Alternative::subcommand), problems);
    };
    (check_at(std::integral_constant<std::size_t, I>{}), ...);
  }(std::make_index_sequence<count>{});
}

}  // namespace grammar_check
