// The README's set-up table of shells is rewritten in place, the text around
// it kept. (readme_setup_table_is_current keeps the committed README current.)
#include "shell_setup.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using vorn::gen::setup_table;
using vorn::gen::with_setup_table;

TEST(ShellSetup, TheReadmeTableIsRewrittenInPlace) {
  const std::string before = "## Enabling completion\n\nOne line:\n\n";
  const std::string old_table = "| shell | line | in | installed as |\n|---|---|---|---|\n| tcsh | `x` | `~/.tcshrc` | — |\n";
  const std::string after = "\nThe packages need none of these.\n";
  const auto rewritten = with_setup_table(before + old_table + after);
  ASSERT_TRUE(rewritten.has_value());
  EXPECT_EQ(*rewritten, before + setup_table() + after);
  EXPECT_EQ(with_setup_table(*rewritten), rewritten);
  // A table that starts the file, and one that ends it without a last line break.
  EXPECT_EQ(with_setup_table(old_table + after), setup_table() + after);
  EXPECT_EQ(with_setup_table("x\n" + old_table + "| csh | `y` | `z` | — |"), "x\n" + setup_table());
}

TEST(ShellSetup, AReadmeWithoutTheTableHasNoPlaceForIt) {
  EXPECT_FALSE(with_setup_table("# vorn\n\n| shell | line |\n|---|---|\n").has_value());
  EXPECT_FALSE(with_setup_table("see | shell | line | in |\n").has_value());
  EXPECT_FALSE(with_setup_table("").has_value());
}

}  // namespace
