// The stack buffer that parse_command_line lends its arena.
#pragma once

#include <cstddef>

namespace vorn::cli {

// The bytes of stack that parse_command_line lends the arena of its
// definition and match result: room for the definition and the match of any
// conformance command line, so those parses take nothing from the heap, while
// the whole parse stays within 16 KiB of its caller's stack. What does not fit
// (a long trailing list, say) continues on the heap.
inline constexpr std::size_t parse_arena_size = 10 * 1024;

}  // namespace vorn::cli
