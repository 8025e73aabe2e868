// The stack buffer that parse_command_line lends its arena.
#pragma once

#include <cstddef>

#include "vorn/cli.hpp"

namespace vorn::cli {

// The bytes of stack that parse_command_line lends the arena of its
// definition and match result: room for the definition and the match of any
// conformance command line, so those parses take nothing from the heap, while
// the whole parse stays within parse_stack_bytes. What does not fit (a long
// trailing list, say) continues on the heap.
inline constexpr std::size_t parse_arena_size = 10 * 1024;
static_assert(parse_arena_size < parse_stack_bytes, "the parse's own frames need stack beside the arena");

}  // namespace vorn::cli
