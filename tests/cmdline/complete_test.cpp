// Completion where the generic parser has forms the vorn grammar does not
// use: a path option with a short name, an exclusive group, a positional
// beside subcommands.
#include <gtest/gtest.h>

#include "vorn/cmdline/complete.hpp"
#include "offered.hpp"
#include "test_tree.hpp"

namespace cmdline::test {
namespace {

using vorn::test::offered;

Command completion_tree(Arena& arena = test_arena()) {
  return Command("tool", arena).subcommands(
      Command("copy", arena)
          .args({
              Arg::flag("all").long_name("all").short_name('a'),
              Arg::flag("quiet").short_name('q'),
              Arg::option("file").long_name("file").short_name('f').type(ValueType::Path),
              Arg::positional("dest").type(ValueType::Path),
          })
          .group("source", {"all", "file"}, GroupMembers::AtMostOne),
      Command("needs", arena).arg(Arg::positional("id").required()).subcommand(Command("inner", arena)),
      Command("maybe", arena).arg(Arg::positional("id")).subcommand(Command("inner", arena)));
}

struct CompletionCase {
  std::vector<std::string> words;
  std::string current;
  std::string offered;  // candidates, then "files@N"
};

void PrintTo(const CompletionCase& c, std::ostream* out) { *out << joined(c.words) << " at '" << c.current << "'"; }

const CompletionCase completion_cases[] = {
    // A path in a cluster: after the option's character, past flags before it.
    {{"copy"}, "-fnotes", "files@2"},
    {{"copy"}, "-qfnotes", "files@3"},
    {{"copy"}, "-qf", ""},
    {{"copy"}, "--file=no", "files@7"},
    {{"copy", "-q"}, "-qfnotes", ""},
    // Members of an exclusive group: once one is given, the other is not offered.
    {{"copy"}, "-", "-a --all -q -f --file -h --help"},
    {{"copy", "-a"}, "-", "-q -h --help"},
    {{"copy", "--file", "x"}, "--", "--help"},
    {{"copy", "-a"}, "--file=", ""},
    {{"copy"}, "-afnotes", ""},
    // Nothing after words whose end the group refuses.
    {{"copy", "-a", "--file", "x"}, "", ""},
    // A path positional, also after the separator.
    {{"copy"}, "", "files@0"},
    {{"copy", "--"}, "-x", "files@0"},
    // A subcommand only where leaving the level would pass its checks.
    {{"needs"}, "", ""},
    {{"maybe"}, "", "inner help"},
    {{"maybe", "x"}, "", "-h --help"},
};

class Completes : public testing::TestWithParam<CompletionCase> {};

TEST_P(Completes, WhatTheParseWouldTake) {
  const CompletionCase& c = GetParam();
  EXPECT_EQ(offered(complete(completion_tree(), c.words, c.current)), c.offered);
}

INSTANTIATE_TEST_SUITE_P(Forms, Completes, testing::ValuesIn(completion_cases));

}  // namespace
}  // namespace cmdline::test
