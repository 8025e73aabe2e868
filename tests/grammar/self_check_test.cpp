// The grammar passes the parser's structural checks: unique names and
// switches, trailing lists last, groups naming known ids.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "vorn/cmdline/check.hpp"
#include "vorn/grammar.hpp"
#include "test_arena.hpp"

namespace {

TEST(GrammarSelfCheck, StructureIsConsistent) {
  EXPECT_THAT(cmdline::check_definition(vorn::cli::build_command(test_arena())), testing::IsEmpty());
}

}  // namespace
