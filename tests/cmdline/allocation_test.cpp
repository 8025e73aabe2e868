// A successful parse allocates only through the memory resource it is given,
// apart from the values that need their own storage.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>

#include "test_tree.hpp"

namespace {
std::atomic<std::size_t> global_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  global_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// The replacements pair malloc with free; g++ cannot see that and warns.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace cmdline::test {
namespace {

TEST(Allocation, SuccessfulParseUsesOnlyItsArena) {
  alignas(std::max_align_t) std::array<std::byte, 64 * 1024> buffer;
  Arena arena(buffer);
  const Command root = test_tree(arena);
  // Short values fit in a std::string without a heap block and no path is given;
  // the long program name would allocate if a message were built.
  const std::vector<std::string> args{"/usr/bin/a-program-with-a-long-name", "leaf", "-a", "id", "--timeout", "7", "-c", "+3",
                                      "mode", "w1", "w2"};

  const std::size_t before = global_allocations.load();
  auto result = parse(root, args, arena.resource());
  const std::size_t after = global_allocations.load();

  ASSERT_TRUE(result) << result.error().message();
  EXPECT_EQ(after - before, 0u);
  EXPECT_EQ(render(root, std::move(*result)),
            R"(prog() leaf(id="id" mode="mode" words=["w1","w2"] timeout=7 all=true count=3))");
}

}  // namespace
}  // namespace cmdline::test
