// A definition that owns its arena: usable after the call that built it and
// after a move, which must leave the root's lists where they are.
#include <gtest/gtest.h>

#include <utility>

#include "test_tree.hpp"

namespace cmdline::test {
namespace {

TEST(Definition, OutlivesItsBuilderAndSurvivesAMove) {
  Definition built([](Arena& arena) { return test_tree(arena); });
  const Definition moved = std::move(built);
  EXPECT_EQ(render(moved.root(), parse_words(moved.root(), {"send", "a", "--deferred"})),
            R"(prog() send(target="a" deferred=true))");
}

}  // namespace
}  // namespace cmdline::test
