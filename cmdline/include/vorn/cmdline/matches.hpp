// The result of matching an argument vector against one command level.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "vorn/cmdline/command.hpp"
#include "vorn/cmdline/export.hpp"

namespace cmdline {

// A typed value; the alternative is fixed by the argument's ValueType
// (Flag: bool, String: std::string, U64, U32, Path: std::filesystem::path).
using Value = std::variant<bool, std::string, std::uint64_t, std::uint32_t, std::filesystem::path>;

// Values by argument id, in command-line order, and at most one matched
// subcommand. Ids and names are views of the definition that was matched (or
// of the literals a caller used to build the Matches), so that definition
// must outlive the Matches. Taking a value moves it out: a Matches is spent by
// the conversion that reads it.
class VORN_CMDLINE_API Matches {
 public:
  explicit Matches(std::pmr::memory_resource* memory = std::pmr::get_default_resource());
  // Defined with the library, so that code that moves a Matches does not
  // compile the handling of every type of value. A Matches is moved, never
  // copied: its values are taken out once.
  Matches(const Matches& other) = delete;
  Matches(Matches&& other) noexcept;
  Matches& operator=(const Matches& other) = delete;
  Matches& operator=(Matches&& other);
  ~Matches();

  // Makes room for `ids` declared ids, so that declaring them does not grow
  // the table step by step.
  void reserve(std::size_t ids);
  // Declares `id` with its type and no value yet. Taking an id with another
  // type than the declared one is a programming error that stops the program.
  void declare(std::string_view id, ValueType type);
  // Appends a value for `id`, declaring it from the value's type if needed.
  void add(std::string_view id, Value value);
  void set_subcommand(std::string_view name, Matches&& matches);

  // The matched subcommand's name without taking it out.
  std::optional<std::string_view> subcommand_name() const;
  // The matched subcommand, removed from this Matches.
  std::optional<std::pair<std::string_view, Matches>> take_subcommand();

  // The first value of `id`, removed; none when `id` has no value or is
  // unknown. Stops the program when `id` was declared with another type.
  template <class T>
  std::optional<T> take_one(std::string_view id) {
    auto values = take_values(id, index_of<T>());
    if (values.empty()) return std::nullopt;
    return std::get<T>(std::move(values.front()));
  }
  // Every value of `id` in command-line order, removed; none when it has none.
  template <class T>
  std::optional<std::vector<T>> take_all(std::string_view id) {
    auto values = take_values(id, index_of<T>());
    if (values.empty()) return std::nullopt;
    std::vector<T> out;
    out.reserve(values.size());
    for (auto& v : values) out.push_back(std::get<T>(std::move(v)));
    return out;
  }

 private:
  struct Entry;  // an id, its declared type and its values

  template <class T>
  static constexpr std::size_t index_of() {
    constexpr auto index = []<std::size_t... I>(std::index_sequence<I...>) {
      std::size_t found = std::variant_npos;
      ((std::is_same_v<T, std::variant_alternative_t<I, Value>> ? (found = I) : 0), ...);
      return found;
    }(std::make_index_sequence<std::variant_size_v<Value>>{});
    static_assert(index != std::variant_npos, "not a value type of cmdline::Value");
    return index;
  }

  Entry* find(std::string_view id);
  const Entry* find(std::string_view id) const;
  std::pmr::vector<Value> take_values(std::string_view id, std::size_t type_index);

  std::pmr::vector<Entry> entries_;
  std::string_view subcommand_name_;
  std::pmr::vector<Matches> subcommand_;  // empty or one element
};

}  // namespace cmdline
