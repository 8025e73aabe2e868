#include "vorn/cmdline/command.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory_resource>
#include <new>
#include <type_traits>

#include "vorn/cmdline/arena_resource.hpp"
#include "vorn/cmdline/built_ins.hpp"

namespace cmdline {

// Definitions are rebuilt on every parse and must fit in a small arena, so
// their texts and lists are pointers with 16-bit sizes kept apart from them:
// an Arg takes 56 bytes rather than the 88 of five string_views, a Command 80
// rather than the 128 of string_views and spans.
static_assert(sizeof(void*) != 8 || (sizeof(Arg) == 56 && sizeof(ArgGroup) == 40 && sizeof(Command) == 80),
              "the parts of a definition keep their sizes apart from their pointers");
static_assert(std::is_trivially_copyable_v<Command> && std::is_trivially_destructible_v<Command>,
              "a definition is dropped with its arena, without destructors");
static_assert(std::is_trivially_copyable_v<Arg> && std::is_trivially_copyable_v<ArgGroup> &&
                  std::is_trivially_copyable_v<std::string_view>,
              "the lists of a definition are copied as bytes");

void Arg::too_large_to_keep() {
  std::fputs("cmdline: a definition text or list of more than 65,535 elements\n", stderr);
  std::abort();
}

// What an Arena needs besides its current block: where new blocks come from,
// the blocks taken so far, and the arena as a memory resource. It lives at the
// start of the caller's buffer, or of a first block from the heap.
struct Arena::State {
  // Each heap block starts with its link to the one taken before it.
  struct Block {
    Block* previous;
    std::size_t size;
  };

  State(Arena& arena, std::pmr::memory_resource* heap, std::size_t first_block)
      : upstream(heap), next_block_size(first_block), as_resource(arena) {}

  std::pmr::memory_resource* upstream;
  Block* blocks = nullptr;
  std::size_t next_block_size;
  bool state_on_heap = false;
  ArenaResource as_resource;
};

namespace {

// The size of the first heap block of an arena without a buffer, and the
// least of an arena with one; each block after it is twice as large.
constexpr std::size_t first_heap_block = 4 * 1024;

std::uintptr_t aligned_up(std::uintptr_t address, std::size_t alignment) {
  return (address + alignment - 1) & ~(alignment - 1);
}

}  // namespace

Arena::Arena(std::span<std::byte> initial) {
  const auto start = reinterpret_cast<std::uintptr_t>(initial.data());
  const auto end = start + initial.size();
  const std::uintptr_t at = aligned_up(start, alignof(State));
  std::pmr::memory_resource* const heap = std::pmr::get_default_resource();
  const std::size_t first_block = std::max(first_heap_block, 2 * initial.size());
  if (at + sizeof(State) <= end) {
    state_ = ::new (reinterpret_cast<void*>(at)) State(*this, heap, first_block);
    next_ = reinterpret_cast<std::byte*>(at + sizeof(State));
    end_ = reinterpret_cast<std::byte*>(end);
  } else {
    state_ = ::new (heap->allocate(sizeof(State), alignof(State))) State(*this, heap, first_block);
    state_->state_on_heap = true;
  }
}

Arena::Arena() : Arena(std::span<std::byte>()) {}

Arena::~Arena() {
  std::pmr::memory_resource* const heap = state_->upstream;
  for (State::Block* block = state_->blocks; block != nullptr;) {
    State::Block* const previous = block->previous;
    heap->deallocate(block, block->size, alignof(std::max_align_t));
    block = previous;
  }
  const bool state_on_heap = state_->state_on_heap;
  state_->~State();
  if (state_on_heap) heap->deallocate(state_, sizeof(State), alignof(State));
}

ArenaResource* Arena::resource() { return &state_->as_resource; }

void* Arena::take_from_new_block(std::size_t bytes, std::size_t alignment) {
  const std::size_t least = sizeof(State::Block) + bytes + alignment;
  const std::size_t size = std::max(state_->next_block_size, least);
  void* memory = state_->upstream->allocate(size, alignof(std::max_align_t));
  state_->blocks = ::new (memory) State::Block{state_->blocks, size};
  state_->next_block_size = 2 * size;
  next_ = static_cast<std::byte*>(memory) + sizeof(State::Block);
  end_ = static_cast<std::byte*>(memory) + size;
  return take(bytes, alignment);
}

void* ArenaResource::do_allocate(std::size_t bytes, std::size_t alignment) {
  return arena_->take(bytes == 0 ? 1 : bytes, alignment);
}

void ArenaResource::do_deallocate(void*, std::size_t, std::size_t) {}

bool ArenaResource::do_is_equal(const std::pmr::memory_resource& other) const noexcept { return this == &other; }

Command& Command::hidden_alias(std::string_view alias) {
  std::string_view* out = extended(aliases(), 1);
  ::new (static_cast<void*>(out + alias_count_)) std::string_view(alias);
  keep(aliases_, alias_count_, std::span<const std::string_view>(out, alias_count_ + std::size_t{1}));
  return *this;
}

Command& Command::group(std::string_view id, std::initializer_list<std::string_view> members,
                        GroupMembers multiple, GroupPresence presence) {
  const std::span<const std::string_view> listed =
      members.size() == 0 ? std::span<const std::string_view>() : joined<std::string_view>({}, members);
  return add_group(id, MemberIds(listed.data(), Arg::kept_size(listed.size())), multiple, presence);
}

Command* Command::extend_subcommands(std::size_t count) {
  Command* out = extended(subcommands(), count);
  Command* const added = out + subcommand_count_;
  keep<Command>(subcommands_, subcommand_count_, {out, subcommand_count_ + count});
  return added;
}

Command& Command::subcommands(std::initializer_list<Builder> builders) {
  Command* slot = extend_subcommands(builders.size());
  for (const Builder build : builders) ::new (static_cast<void*>(slot++)) Command(build(*arena_));
  return *this;
}

const Command* Command::find_subcommand(std::string_view word) const {
  for (const Command& sub : subcommands()) {
    if (sub.name() == word || std::ranges::find(sub.aliases(), word) != sub.aliases().end()) return &sub;
  }
  return nullptr;
}

const Arg* Command::find_long(std::string_view name) const {
  for (const Arg& arg : args()) {
    if (!arg.is_positional() && !arg.long_name().empty() && arg.long_name() == name) return &arg;
  }
  return nullptr;
}

const Arg* Command::find_short(char name) const {
  for (const Arg& arg : args()) {
    if (!arg.is_positional() && arg.short_name() != 0 && arg.short_name() == name) return &arg;
  }
  return nullptr;
}

bool Command::offers_help_command() const {
  return !subcommands().empty() && find_subcommand(help_command.name) == nullptr;
}

const Arg* Command::positional(std::size_t n) const {
  for (const Arg& arg : args()) {
    if (!arg.is_positional()) continue;
    if (n == 0) return &arg;
    --n;
  }
  return nullptr;
}

}  // namespace cmdline
