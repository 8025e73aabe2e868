// Command values made from a stream of choices, for the round trip of
// to_args and parse_command_line: a seeded generator drives it in the tests,
// the fuzzer's input in the fuzz target.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "tables.hpp"
#include "vorn/model.hpp"

namespace command_values {

// What the maker asks of its source of choices.
template <class Source>
concept ChoiceSource = requires(Source& source, std::size_t n) {
  { source.pick(n) } -> std::same_as<std::size_t>;          // a number below n (n > 0)
  { source.number() } -> std::same_as<std::uint64_t>;       // any 64-bit number
  { source.text() } -> std::same_as<std::string>;           // the value of a text field
  { source.path() } -> std::same_as<std::filesystem::path>; // the value of a path field
};

template <class T>
inline constexpr bool is_optional = false;
template <class T>
inline constexpr bool is_optional<std::optional<T>> = true;

template <class Variant, ChoiceSource Source>
Variant make_variant(Source& source);

// 0, the type's maximum, 1, or any number of the type.
template <std::unsigned_integral Integer, ChoiceSource Source>
Integer make_number(Source& source) {
  constexpr Integer max = std::numeric_limits<Integer>::max();
  const std::array<Integer, 3> edges{0, max, 1};
  const std::size_t choice = source.pick(edges.size() + 1);
  return choice < edges.size() ? edges[choice] : static_cast<Integer>(source.number());
}

template <class T, ChoiceSource Source>
void fill(Source& source, T& out) {
  if constexpr (std::same_as<T, std::string>) {
    out = source.text();
  } else if constexpr (std::same_as<T, std::filesystem::path>) {
    out = source.path();
  } else if constexpr (std::same_as<T, bool>) {
    out = source.pick(2) == 1;
  } else if constexpr (std::unsigned_integral<T>) {
    out = make_number<T>(source);
  } else if constexpr (is_optional<T>) {
    if (source.pick(2) == 0) return;
    fill(source, out.emplace());
  } else if constexpr (std::same_as<T, std::vector<std::string>>) {
    // None, one, or from two to seven words.
    const std::size_t shape = source.pick(3);
    const std::size_t size = shape < 2 ? shape : 2 + source.pick(6);
    out.resize(size);
    for (std::string& word : out) word = source.text();
  } else if constexpr (std::same_as<T, vorn::cli::LiveCommands>) {
    out = make_variant<T>(source);
  } else {
    std::apply([&](const auto&... field) { (fill(source, out.*field.member), ...); }, vorn::cli::table<T>.rows);
  }
}

// A value of any alternative of `Variant`, each field chosen by `source`.
template <class Variant, ChoiceSource Source>
Variant make_variant(Source& source) {
  constexpr std::size_t count = std::variant_size_v<Variant>;
  using Maker = Variant (*)(Source&);
  static constexpr std::array<Maker, count> makers = []<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<Maker, count>{[](Source& s) {
      std::variant_alternative_t<I, Variant> alternative{};
      fill(s, alternative);
      return Variant(std::in_place_index<I>, std::move(alternative));
    }...};
  }(std::make_index_sequence<count>{});
  return makers[source.pick(count)](source);
}

}  // namespace command_values
