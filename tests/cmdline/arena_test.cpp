// The arena behind definitions and parses: memory aligned as asked, never
// handed out twice, from the caller's buffer first and then from the heap it
// found when it was made, all of which it gives back when it is destroyed.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory_resource>
#include <vector>

#include "vorn/cmdline/arena_resource.hpp"

namespace cmdline::test {
namespace {

// A heap that counts what it hands out and takes back.
class CountedHeap : public std::pmr::memory_resource {
 public:
  std::size_t blocks_out = 0;
  std::size_t bytes_out = 0;

 private:
  void* do_allocate(std::size_t bytes, std::size_t alignment) override {
    ++blocks_out;
    bytes_out += bytes;
    return std::pmr::new_delete_resource()->allocate(bytes, alignment);
  }
  void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override {
    --blocks_out;
    bytes_out -= bytes;
    std::pmr::new_delete_resource()->deallocate(p, bytes, alignment);
  }
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
};

struct Taken {
  unsigned char* at;
  std::size_t size;
  unsigned char mark;
};

// Takes blocks of many sizes and alignments from `arena`, each filled with a
// mark of its own, and checks that each is aligned and that no later block
// overwrote an earlier one.
void take_and_check(Arena& arena) {
  std::pmr::memory_resource& memory = *arena.resource();
  std::vector<Taken> taken;
  for (std::size_t i = 0; i < 300; ++i) {
    const std::size_t alignment = std::size_t{1} << (i % 7);  // 1 to 64
    const std::size_t size = i % 5 == 0 ? 3000 + i : 1 + i % 97;
    auto* at = static_cast<unsigned char*>(memory.allocate(size, alignment));
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(at) % alignment, 0u) << "size " << size << ", alignment " << alignment;
    const auto mark = static_cast<unsigned char>(i);
    std::memset(at, mark, size);
    taken.push_back({at, size, mark});
  }
  for (const Taken& block : taken) {
    for (std::size_t i = 0; i < block.size; ++i) ASSERT_EQ(block.at[i], block.mark);
  }
}

TEST(Arena, HandsOutAlignedMemoryOnceFromItsBufferThenTheHeapAndGivesItAllBack) {
  CountedHeap heap;
  std::pmr::memory_resource* const previous = std::pmr::set_default_resource(&heap);
  {
    alignas(std::max_align_t) std::array<std::byte, 256> buffer;
    Arena arena(buffer);
    EXPECT_EQ(heap.blocks_out, 0u);
    void* first = arena.resource()->allocate(8, 8);
    EXPECT_TRUE(first >= buffer.data() && first < buffer.data() + buffer.size());
    take_and_check(arena);
    EXPECT_GT(heap.blocks_out, 0u);
  }
  {
    Arena without_buffer;
    take_and_check(without_buffer);
  }
  std::pmr::set_default_resource(previous);
  EXPECT_EQ(heap.blocks_out, 0u);
  EXPECT_EQ(heap.bytes_out, 0u);
}

}  // namespace
}  // namespace cmdline::test
