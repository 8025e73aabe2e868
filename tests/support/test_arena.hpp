// One arena for the definitions a test program builds; it lives until the
// program ends, so definitions made anywhere in a test stay valid.
#pragma once

#include "vorn/cmdline/command.hpp"

inline cmdline::Arena& test_arena() {
  static cmdline::Arena arena;
  return arena;
}
