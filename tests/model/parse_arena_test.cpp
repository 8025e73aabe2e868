// The stack buffer that parse_command_line lends its arena holds the whole
// definition and the match of every conformance command line: nothing of
// theirs goes to the heap. A smaller buffer shows that the check sees a
// spill.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <memory_resource>
#include <string>
#include <vector>

#include "conformance_vectors.hpp"
#include "parse_arena.hpp"
#include "vorn/cmdline/parse.hpp"
#include "vorn/grammar.hpp"

namespace {

// The heap behind an arena's buffer, counting the blocks it hands out.
class CountingHeap : public std::pmr::memory_resource {
 public:
  std::size_t blocks = 0;

 private:
  void* do_allocate(std::size_t bytes, std::size_t alignment) override {
    ++blocks;
    return std::pmr::new_delete_resource()->allocate(bytes, alignment);
  }
  void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override {
    std::pmr::new_delete_resource()->deallocate(p, bytes, alignment);
  }
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
};

// The blocks that an arena starting in `Size` bytes of stack takes from the
// heap while the definition is built and `args` is matched against it.
// Values of their own (long texts, paths) are the model's and not counted.
template <std::size_t Size>
std::size_t heap_blocks_to_match(const std::vector<std::string>& args) {
  CountingHeap heap;
  std::pmr::memory_resource* const previous = std::pmr::set_default_resource(&heap);
  {
    alignas(std::max_align_t) std::array<std::byte, Size> buffer;
    cmdline::Arena arena(buffer);  // takes the default resource as what follows its buffer
    const cmdline::Command root = vorn::cli::build_command(arena);
    (void)cmdline::parse(root, args, arena.resource());
  }
  std::pmr::set_default_resource(previous);
  return heap.blocks;
}

TEST(ParseArena, HoldsTheDefinitionAndEveryConformanceMatch) {
  for (const auto& row : vorn::test::conformance_vectors()) {
    EXPECT_EQ(heap_blocks_to_match<vorn::cli::parse_arena_size>(row.args), 0u) << row.name;
  }
}

TEST(ParseArena, ASmallerBufferSpillsToTheHeap) {
  EXPECT_GT(heap_blocks_to_match<2 * 1024>({"vorn", "whoami"}), 0u);
}

}  // namespace
