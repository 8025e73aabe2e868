/*
 * Stores the values collected for each argument in a flat list that is searched linearly by id,
 * plus at most one subcommand with a nested Matches of its own. Declaring an id fixes its type
 * before values arrive, adding appends to its entry, and the take functions move results out, so a
 * second take of the same thing finds nothing. The value vectors draw on the same memory resource
 * as the entry list.
 */
#include "vorn/cmdline/matches.hpp"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace cmdline {

struct Matches::Entry {
  std::string_view id;
  std::size_t type_index;  // index of the declared alternative in Value
  std::pmr::vector<Value> values;
};

namespace {

// The numbers must follow the order of the alternatives in Value, because add records
// value.index() for an undeclared id and take_values compares against either kind of index.
constexpr std::size_t index_of_type(ValueType type) {
  switch (type) {
    case ValueType::Flag: return 0;
    case ValueType::String: return 1;
    case ValueType::U64: return 2;
    case ValueType::U32: return 3;
    case ValueType::Path: return 4;
  }
  return 1;
}

constexpr const char* type_name(std::size_t index) {
  constexpr const char* names[] = {"flag", "string", "unsigned 64-bit integer",
                                   "unsigned 32-bit integer", "path"};
  return index < std::size(names) ? names[index] : "unknown type";
}

}  // namespace

Matches::Matches(std::pmr::memory_resource* memory) : entries_(memory), subcommand_(memory) {}
void Matches::reserve(std::size_t ids) { entries_.reserve(ids); }

Matches::Matches(Matches&& other) noexcept = default;
// Not noexcept, unlike the move constructor: polymorphic allocators do not propagate on
// assignment, so vectors on different resources move element by element and may allocate.
Matches& Matches::operator=(Matches&& other) = default;
Matches::~Matches() = default;

Matches::Entry* Matches::find(std::string_view id) {
  for (Entry& entry : entries_) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

const Matches::Entry* Matches::find(std::string_view id) const {
  return const_cast<Matches*>(this)->find(id);
}

void Matches::declare(std::string_view id, ValueType type) {
  // The first declaration wins; a repeat leaves the type and the collected values untouched.
  if (find(id) != nullptr) return;
  entries_.push_back(Entry{id, index_of_type(type), std::pmr::vector<Value>(entries_.get_allocator())});
}

void Matches::add(std::string_view id, Value value) {
  Entry* entry = find(id);
  if (entry == nullptr) {
    entry = &entries_.emplace_back(Entry{id, value.index(), std::pmr::vector<Value>(entries_.get_allocator())});
  }
  entry->values.push_back(std::move(value));
}

void Matches::set_subcommand(std::string_view name, Matches&& matches) {
  subcommand_name_ = name;
  subcommand_.clear();
  subcommand_.push_back(std::move(matches));
}

std::optional<std::string_view> Matches::subcommand_name() const {
  if (subcommand_.empty()) return std::nullopt;
  return subcommand_name_;
}

std::optional<std::pair<std::string_view, Matches>> Matches::take_subcommand() {
  if (subcommand_.empty()) return std::nullopt;
  // Has to be moved out before the clear below destroys the element.
  std::pair<std::string_view, Matches> taken{subcommand_name_, std::move(subcommand_.front())};
  subcommand_.clear();
  subcommand_name_ = {};
  return taken;
}

std::pmr::vector<Value> Matches::take_values(std::string_view id, std::size_t type_index) {
  Entry* entry = find(id);
  if (entry == nullptr) return std::pmr::vector<Value>(entries_.get_allocator());
  if (entry->type_index != type_index) {
    // Asking for another type than the argument was defined with is a defect
    // in the program, not in its input.
    std::fprintf(stderr, "cmdline: argument '%.*s' holds a %s but was taken as a %s\n",
                 static_cast<int>(id.size()), id.data(), type_name(entry->type_index),
                 type_name(type_index));
    std::abort();
  }
  // The entry keeps its type and gets an empty vector, so a later take yields no values but is
  // still type-checked.
  return std::exchange(entry->values, std::pmr::vector<Value>(entries_.get_allocator()));
}

}  // namespace cmdline
