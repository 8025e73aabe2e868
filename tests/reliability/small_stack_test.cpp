// A parse on a thread with a small stack: it must give the results it gives
// on the main thread, and its deepest point must stay within the bound that
// parse_command_line promises its caller, whatever the command line.
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/mman.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <expected>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "conformance_vectors.hpp"
#include "parse_outcome.hpp"
#include "vorn/cli.hpp"

namespace {

using Words = std::vector<std::string>;
using Result = std::expected<vorn::cli::Cli, vorn::cli::ParseError>;

#ifdef VORN_SANITIZED
// Sanitizers enlarge every frame and may move locals to the heap, so the
// bound says nothing there; the thread gets room enough for those frames.
constexpr std::size_t thread_stack_size = 1024 * 1024;
#else
constexpr std::size_t thread_stack_size = 2 * vorn::cli::parse_stack_bytes;
#endif
constexpr unsigned char paint = 0xA5;

// One parse on a thread of its own whose stack was painted beforehand.
struct StackRun {
  const Words* words;
  std::optional<Result> result;
  const std::byte* entry = nullptr;  // the thread function's frame, where the parse's stack begins
};

// Keeps the frame whose address marks where the parse's stack begins from
// being merged into the caller's.
__attribute__((noinline)) void* parse_on_this_thread(void* argument) {
  auto* run = static_cast<StackRun*>(argument);
  run->entry = static_cast<const std::byte*>(__builtin_frame_address(0));
  run->result.emplace(vorn::cli::parse_command_line(*run->words));
  return nullptr;
}

// A thread stack of `thread_stack_size` bytes painted with `paint`, above a
// page that faults, so that an overflow stops the test instead of writing
// over other memory.
class PaintedStack {
 public:
  PaintedStack() {
    void* mapped = mmap(nullptr, guard_size + thread_stack_size, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (mapped == MAP_FAILED) return;
    mapping_ = static_cast<std::byte*>(mapped);
    mprotect(mapping_, guard_size, PROT_NONE);
    std::memset(base(), paint, thread_stack_size);
  }
  PaintedStack(const PaintedStack&) = delete;
  PaintedStack& operator=(const PaintedStack&) = delete;
  ~PaintedStack() {
    if (mapping_ != nullptr) munmap(mapping_, guard_size + thread_stack_size);
  }

  bool ok() const { return mapping_ != nullptr; }
  std::byte* base() const { return mapping_ + guard_size; }
  // The lowest byte that is no longer the paint.
  const std::byte* lowest_touched() const {
    return std::find_if(base(), base() + thread_stack_size, [](std::byte b) { return b != std::byte{paint}; });
  }

 private:
  static constexpr std::size_t guard_size = 4096;
  std::byte* mapping_ = nullptr;
};

// The result of parsing `words` on a fresh thread of `thread_stack_size`
// bytes, and how many bytes of that stack the parse touched below the thread
// function's frame.
std::pair<Result, std::size_t> parse_on_small_stack(const Words& words) {
  PaintedStack stack;
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstack(&attributes, stack.base(), thread_stack_size);
  StackRun run{&words, std::nullopt};
  pthread_t thread;
  const int created = stack.ok() ? pthread_create(&thread, &attributes, parse_on_this_thread, &run) : ENOMEM;
  pthread_attr_destroy(&attributes);
  if (created != 0) {
    ADD_FAILURE() << "no thread with a small stack: " << std::strerror(created);
    return {vorn::cli::parse_command_line(words), 0};
  }
  pthread_join(thread, nullptr);
  EXPECT_NE(stack.lowest_touched(), stack.base()) << "the whole stack was used";
  return {std::move(*run.result), static_cast<std::size_t>(run.entry - stack.lowest_touched())};
}

// Every conformance vector, and the command lines that take the most stack or
// build the longest texts: help pages, a failing name with a suggestion and a
// long trailing list.
std::vector<Words> vectors_to_run() {
  std::vector<Words> vectors;
  for (const auto& row : vorn::test::conformance_vectors()) vectors.push_back(row.args);
  for (const Words& words : vorn::test::refused_vectors()) vectors.push_back(words);
  Words trailing{"vorn", "live", "context-save", "selfid"};
  for (int i = 0; i < 10'000; ++i) trailing.push_back("w" + std::to_string(i));
  vectors.push_back(std::move(trailing));
  return vectors;
}

std::string shown(const Words& words) {
  std::string out;
  for (std::size_t i = 1; i < words.size() && i < 8; ++i) out += (i > 1 ? " " : "") + words[i];
  return words.size() > 8 ? out + " ... (" + std::to_string(words.size()) + " words)" : out;
}

TEST(SmallStack, EveryParseGivesTheMainThreadsResult) {
  for (const Words& words : vectors_to_run()) {
    EXPECT_EQ(full_outcome(parse_on_small_stack(words).first), full_outcome(vorn::cli::parse_command_line(words)))
        << shown(words);
  }
}

TEST(SmallStack, AParseStaysWithinItsStackBound) {
#if defined(VORN_SANITIZED)
  GTEST_SKIP() << "sanitizer builds enlarge stack frames; the bound holds for the ordinary build";
#elif !defined(__OPTIMIZE__)
  GTEST_SKIP() << "unoptimised builds keep every temporary in its own slot; the bound holds for optimised builds";
#endif
  const std::vector<Words> vectors = vectors_to_run();
  // A first call through each of the library's symbols runs the dynamic
  // linker's lazy binding on the caller's stack, once per process; parsing
  // everything here first keeps that out of what is measured.
  for (const Words& words : vectors) full_outcome(vorn::cli::parse_command_line(words));
  std::size_t deepest = 0;
  for (const Words& words : vectors) {
    const std::size_t used = parse_on_small_stack(words).second;
    EXPECT_LE(used, vorn::cli::parse_stack_bytes) << shown(words);
    deepest = std::max(deepest, used);
  }
  RecordProperty("deepest_stack_bytes", static_cast<int>(deepest));
}

}  // namespace
