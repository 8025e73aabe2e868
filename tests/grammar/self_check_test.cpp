// The grammar checked by the parser's generic check, against vorn's own
// conventions and against the command model, and vorn's checks tried on broken
// trees to show that they catch what they claim.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "vorn/cmdline/check.hpp"
#include "grammar_check.hpp"
#include "vorn/grammar.hpp"
#include "test_arena.hpp"

namespace {

using cmdline::Arg;
using cmdline::Command;
using cmdline::ValueType;
using grammar_check::Problems;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

Problems convention_problems(const Command& root) {
  Problems problems;
  grammar_check::check_conventions(root, "vorn", problems);
  return problems;
}

Problems model_problems(const Command& root) {
  Problems problems;
  grammar_check::check_variant_group(root, "Cli", true, "vorn", problems);
  grammar_check::check_model<vorn::cli::Commands>(root, "vorn", problems);
  return problems;
}

TEST(GrammarSelfCheck, StructureIsConsistent) {
  EXPECT_THAT(cmdline::check_definition(vorn::cli::build_command(test_arena())), IsEmpty());
}

TEST(GrammarSelfCheck, FollowsTheConventions) {
  EXPECT_THAT(convention_problems(vorn::cli::build_command(test_arena())), IsEmpty());
}

TEST(GrammarSelfCheck, DefinitionsAgreeWithTheModel) {
  EXPECT_THAT(model_problems(vorn::cli::build_command(test_arena())), IsEmpty());
}

struct BrokenTree {
  const char* name;
  std::function<Command()> build;
  const char* problem;
};

void PrintTo(const BrokenTree& tree, std::ostream* out) { *out << tree.name; }

std::string tree_name(const testing::TestParamInfo<BrokenTree>& param) { return param.param.name; }

class ConventionCheckCatches : public testing::TestWithParam<BrokenTree> {};

TEST_P(ConventionCheckCatches, ItsFault) {
  EXPECT_THAT(convention_problems(GetParam().build()), ElementsAre(HasSubstr(GetParam().problem)));
}

const BrokenTree convention_faults[] = {
    {"switch_not_spelled_after_id",
     [] { return Command("vorn", test_arena()).args({Arg::flag("reply_to").long_name("reply_to")}); },
     "switch of `reply_to` is not --reply-to"},
    {"group_out_of_order",
     [] {
       return Command("vorn", test_arena())
           .args({Arg::positional("a").value_name("A"), Arg::positional("b").value_name("B")})
           .group("G", {"b", "a"});
     },
     "group `G` does not list the argument ids in order"},
    {"value_name_not_upper_id",
     [] { return Command("vorn", test_arena()).args({Arg::positional("self_id").value_name("SELF")}); },
     "`self_id` has value name `SELF`"},
};

INSTANTIATE_TEST_SUITE_P(BrokenTrees, ConventionCheckCatches, testing::ValuesIn(convention_faults),
                         tree_name);

// `shell` given the subcommands of `original`, edited.
Command rebuilt(const Command& original, Command shell, const std::function<void(std::vector<Command>&)>& edit) {
  std::vector<Command> subs(original.subcommands().begin(), original.subcommands().end());
  edit(subs);
  for (Command& sub : subs) shell.subcommand(std::move(sub));
  return shell;
}

// The real root with its list of subcommands edited.
Command edited_root(const std::function<void(std::vector<Command>&)>& edit) {
  return rebuilt(vorn::cli::build_command(test_arena()), Command("vorn", test_arena()).group("Cli"), edit);
}

Command& named(std::vector<Command>& subs, std::string_view name) {
  return *std::ranges::find(subs, name, &Command::name);
}

class ModelCheckCatches : public testing::TestWithParam<BrokenTree> {};

// A misplaced argument may also misalign the fields after it, so only the
// presence of the expected problem is required here.
TEST_P(ModelCheckCatches, ItsFault) {
  EXPECT_THAT(model_problems(GetParam().build()), Contains(HasSubstr(GetParam().problem)));
}

const BrokenTree model_faults[] = {
    {"subcommands_swapped",
     [] { return edited_root([](auto& subs) { std::swap(subs[0], subs[1]); }); },
     "vorn: subcommands are not attached in the model's order"},
    {"subcommand_missing",
     [] { return edited_root([](auto& subs) { subs.pop_back(); }); },
     "vorn: no definition for `_echo-commune`"},
    {"subcommand_without_variant",
     [] { return edited_root([](auto& subs) { subs.emplace_back("extra", test_arena()); }); },
     "vorn: definition `extra` has no model variant"},
    {"field_type_differs",
     [] {
       return edited_root([](auto& subs) {
         named(subs, "setup") = Command("setup", test_arena()).grouped_args(
             "Setup", {Arg::positional("id").value_name("ID").required(),
                       Arg::positional("mode").value_name("MODE").type(ValueType::U64).default_value("1")});
       });
     },
     "vorn setup: `mode` has a value type that differs from its field's"},
    {"argument_order_differs",
     [] {
       return edited_root([](auto& subs) {
         named(subs, "reply") = Command("reply", test_arena()).grouped_args(
             "Reply", {Arg::positional("my_id").value_name("MY_ID"), Arg::positional("sender").value_name("SENDER")});
       });
     },
     "vorn reply: `my_id` stands where field `sender` is declared"},
    {"optional_field_required",
     [] {
       return edited_root([](auto& subs) {
         named(subs, "reboot") = Command("reboot", test_arena()).grouped_args("Reboot", {Arg::positional("id").value_name("ID").required()});
       });
     },
     "vorn reboot: `id` is never absent but its field is optional"},
    {"list_field_not_trailing",
     [] {
       return edited_root([](auto& subs) {
         named(subs, "new-alarm") = Command("new-alarm", test_arena()).grouped_args(
             "NewAlarm", {Arg::positional("self_id").value_name("SELF_ID").required(),
                          Arg::positional("time_spec").value_name("TIME_SPEC").required(),
                          Arg::option("message_file").long_name("message-file").value_name("MESSAGE_FILE").type(ValueType::Path),
                          Arg::positional("message").value_name("MESSAGE")});
       });
     },
     "vorn new-alarm: `message` is not a trailing list but its field is a list"},
    {"field_without_argument",
     [] {
       return edited_root([](auto& subs) {
         named(subs, "stop") = Command("stop", test_arena()).grouped_args("Stop", {Arg::positional("id").value_name("ID")});
       });
     },
     "vorn stop: no argument for field `all`"},
    {"group_misnamed",
     [] {
       return edited_root([](auto& subs) {
         named(subs, "list") = Command("list", test_arena()).grouped_args("Online", {Arg::flag("online").long_name("online")});
       });
     },
     "vorn list: does not declare exactly the group `List`"},
    {"fieldless_variant_with_group",
     [] { return edited_root([](auto& subs) { named(subs, "whoami") = Command("whoami", test_arena()).group("Whoami"); }); },
     "vorn whoami: field-less variant `Whoami` declares a group"},
    {"nested_union_fault",
     [] {
       return edited_root([](auto& subs) {
         Command& live = named(subs, "live");
         live = rebuilt(live, Command("live", test_arena()).group("Live"), [](auto& live_subs) {
           named(live_subs, "pick-spec") = Command("pick-spec", test_arena()).grouped_args(
               "PickSpec", {Arg::option("resolve").long_name("resolve").value_name("RESOLVE").type(ValueType::U64)});
         });
       });
     },
     "vorn live pick-spec: `resolve` has a value type that differs from its field's"},
};

INSTANTIATE_TEST_SUITE_P(BrokenTrees, ModelCheckCatches, testing::ValuesIn(model_faults),
                         tree_name);

}  // namespace
