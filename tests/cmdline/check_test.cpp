// check_definition: silent on a sound tree, and each fault of a broken tree
// reported once, under the path of the command that holds it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "row_name.hpp"
#include "test_tree.hpp"
#include "vorn/cmdline/check.hpp"

namespace cmdline::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The shared tree is the sound sample, so a definition fault added to it shows up here as well as
// in whatever tests parse with it.
TEST(CheckDefinition, FindsNothingInASoundTree) { EXPECT_THAT(check_definition(test_tree()), IsEmpty()); }

// `build` is a function so that each tree is made inside its own test, not while the table is
// being initialised.
struct BrokenTree {
  const char* name;
  std::function<Command()> build;
  const char* problem;
};

void PrintTo(const BrokenTree& tree, std::ostream* out) { *out << tree.name; }

class CheckDefinitionCatches : public ::testing::TestWithParam<BrokenTree> {};

// ElementsAre with one matcher demands exactly one report, so a fault reported twice, or a second
// fault slipped into a tree, fails the test even when the expected text is present.
TEST_P(CheckDefinitionCatches, ItsFault) {
  EXPECT_THAT(check_definition(GetParam().build()), ElementsAre(HasSubstr(GetParam().problem)));
}

// The root's name opens the path in each report, which is why the expected texts that include a
// path begin with `prog`.
Command prog() { return Command("prog", test_arena()); }
Command sub(std::string_view name) { return Command(name, test_arena()); }

// A new row must break one rule and keep the others. In `duplicate_id`, for instance, the flag has
// a long name, since without one it would also be reported as a switch with no name. The
// `switch_shadows_version` row calls `version("1")` before adding its own `--version`, and
// `fault_in_nested_command` expects the path `prog live`, the command holding the two `x`
// subcommands, not the root.
const BrokenTree faults[] = {
    {"alias_clashes_with_name", [] { return prog().subcommands(sub("send").hidden_alias("ring"), sub("ring")); },
     "prog: subcommand word `ring` used twice"},
    {"subcommand_named_help", [] { return prog().subcommands(sub("help")); }, "shadows the built-in `help`"},
    {"duplicate_id", [] { return prog().args({Arg::positional("id"), Arg::flag("id").long_name("id")}); },
     "argument id `id` used twice"},
    {"duplicate_long_switch",
     [] { return prog().args({Arg::flag("a").long_name("all"), Arg::option("b").long_name("all")}); },
     "prog: long switch `all` used twice"},
    {"switch_shadows_help", [] { return prog().args({Arg::flag("h").long_name("h").short_name('h')}); },
     "short switch -h used twice"},
    {"switch_shadows_version", [] { return prog().version("1").args({Arg::flag("v").long_name("version")}); },
     "prog: long switch `version` used twice"},
    {"switch_without_a_name", [] { return prog().args({Arg::option("text")}); },
     "prog: switch `text` has neither a long nor a short name"},
    {"positional_with_a_switch", [] { return prog().args({Arg::positional("id").long_name("id")}); },
     "prog: positional `id` has a switch"},
    {"required_after_optional", [] { return prog().args({Arg::positional("a"), Arg::positional("b").required()}); },
     "required positional `b` follows an optional one"},
    {"trailing_not_last", [] { return prog().args({Arg::positional("a").trailing(), Arg::positional("b")}); },
     "positional `b` follows a trailing list"},
    {"group_names_unknown_id", [] { return prog().args({Arg::positional("a")}).group("G", {"a", "b"}); },
     "prog: group `G` names the unknown id `b`"},
    {"default_refused_by_type",
     [] { return prog().args({Arg::option("timeout").long_name("timeout").type(ValueType::U64).default_value("5s")}); },
     "`timeout` has a default its type refuses"},
    {"flag_with_default", [] { return prog().args({Arg::flag("all").long_name("all").default_value("true")}); },
     "prog: `all` is a flag with a default"},
    {"fault_in_nested_command", [] { return prog().subcommands(sub("live").subcommands(sub("x"), sub("x"))); },
     "prog live: subcommand word `x` used twice"},
};

// ValuesIn takes the whole array, so a row added to `faults` becomes a test with no further
// registration.
INSTANTIATE_TEST_SUITE_P(BrokenTrees, CheckDefinitionCatches, ::testing::ValuesIn(faults),
                         vorn::test::row_name);

}  // namespace
}  // namespace cmdline::test
