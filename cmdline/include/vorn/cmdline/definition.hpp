// A command definition that owns the memory it is built in.
#pragma once

#include <type_traits>
#include <memory>
#include <utility>

#include "vorn/cmdline/command.hpp"

namespace cmdline {

// A root command together with its Arena: a value the caller owns and may
// move or keep for as long as it likes, for tools that walk a definition
// (documentation, completion) rather than parse with it.
class Definition {
 public:
  // Builds the definition by calling `build` with the Arena it is to live in.
  template <class Build>
    requires std::is_invocable_r_v<Command, Build, Arena&>
  explicit Definition(Build&& build)
      : arena_(std::make_unique<Arena>()), root_(std::forward<Build>(build)(*arena_)) {}

  // The root command; valid while this Definition lives (not after a move from it).
  const Command& root() const { return root_; }

 private:
  // On the heap so that moving the Definition leaves the root's lists where they are.
  std::unique_ptr<Arena> arena_;
  Command root_;
};

}  // namespace cmdline
