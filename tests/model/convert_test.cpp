// Conversion of hand-built match results into the command model.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "vorn/cmdline/matches.hpp"
#include "tables.hpp"
#include "vorn/cli.hpp"
#include "vorn/model.hpp"

namespace vorn::cli {
namespace {

using namespace std::string_literals;
using cmdline::ErrorKind;
using cmdline::Matches;
using cmdline::Value;
using cmdline::ValueType;

using Values = std::initializer_list<std::pair<std::string_view, Value>>;

// One command level holding `values`, in order (an id given twice holds two values).
Matches level(Values values = {}) {
  Matches matches;
  // The elements of an initializer_list are const, so each value is copied into the level rather
  // than moved.
  for (const auto& [id, value] : values) matches.add(id, value);
  return matches;
}

// A level whose matched subcommand is `name` with the level `sub`.
Matches with_subcommand(std::string_view name, Matches sub = level()) {
  // Nesting calls gives deeper command lines: with_subcommand("live", with_subcommand("list"))
  // stands for `vorn live list`. Without a second argument the subcommand's level is empty.
  Matches matches;
  matches.set_subcommand(name, std::move(sub));
  return matches;
}

// The same root is converted twice to show the difference: Cli treats a missing subcommand as an
// empty optional, while Commands reports an error.
TEST(ConvertCli, NoSubcommandGivesNoCommandButCommandsRequireOne) {
  Matches root = level();
  const auto cli = from_matches<Cli>(root);
  // The streamed text is evaluated only when the assertion fails, so error() is not called on a
  // successful result.
  ASSERT_TRUE(cli.has_value()) << cli.error().message();
  EXPECT_EQ(cli->command, std::nullopt);

  const auto commands = from_matches<Commands>(root);
  ASSERT_FALSE(commands.has_value());
  EXPECT_EQ(commands.error().kind(), ErrorKind::NoSubcommand);
  EXPECT_EQ(commands.error().message(), "a subcommand is required but one was not provided");
}

// An unknown name is not an error for Cli either, but Commands names it in its message.
TEST(ConvertCli, UnknownNameGivesNoCommandButCommandsRefuseIt) {
  Matches root = with_subcommand("foobar");
  const auto cli = from_matches<Cli>(root);
  ASSERT_TRUE(cli.has_value()) << cli.error().message();
  EXPECT_EQ(cli->command, std::nullopt);

  // The peek above left the subcommand in place.
  const auto commands = from_matches<Commands>(root);
  ASSERT_FALSE(commands.has_value());
  EXPECT_EQ(commands.error().kind(), ErrorKind::UnknownSubcommand);
  EXPECT_EQ(commands.error().message(), "the subcommand 'foobar' wasn't recognized");
}

// Once the name is known, Cli no longer answers with an empty command: a failure inside the
// subcommand comes out as Cli's own error.
TEST(ConvertCli, KnownSubcommandIsConvertedAndItsErrorsPassThrough) {
  Matches reboot = with_subcommand("reboot", level({{"id", "a1"s}}));
  const auto cli = from_matches<Cli>(reboot);
  ASSERT_TRUE(cli.has_value()) << cli.error().message();
  EXPECT_EQ(cli->command, Commands(Reboot{"a1"}));

  // setup is a known name but its id is missing, so the result is ArgumentMissing and not an empty
  // command.
  Matches broken = with_subcommand("setup", level({{"mode", "listen"s}}));
  const auto error = from_matches<Cli>(broken);
  ASSERT_FALSE(error.has_value());
  EXPECT_EQ(error.error().kind(), ErrorKind::ArgumentMissing);
  EXPECT_EQ(error.error().message(), "the following required argument was not provided: id");
}

struct ConversionCase {
  // Becomes part of the test's name through the lambda that ends the suite, so it must be unique
  // there and made of letters, digits and underscores.
  std::string label;
  // A function rather than a finished tree: GetParam() is const, and each call gives the test a
  // new tree that the conversion is free to change.
  std::function<Matches()> root;
  Commands expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ConversionCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ConversionCase& c, std::ostream* out) { *out << c.label; }

class Conversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, BuildsTheVariant) {
  // A named, non-const tree, since the conversion takes values out of it.
  Matches root = GetParam().root();
  const auto command = from_matches<Commands>(root);
  // Has to be an ASSERT: the next line dereferences the result, which holds no command if the
  // conversion failed.
  ASSERT_TRUE(command.has_value()) << command.error().message();
  EXPECT_EQ(*command, GetParam().expected) << debug_string(*command);
}

// Between them the cases cover fields of every scalar type, optional fields, lists, a path and the
// nested live commands. Absent optionals become nullopt and absent lists become empty, while an
// empty string stays a present value.
INSTANTIATE_TEST_SUITE_P(
    Model, Conversion,
    ::testing::Values(
        ConversionCase{"unit_variant", [] { return with_subcommand("whoami"); }, Whoami{}},
        ConversionCase{"every_scalar_type",
                       [] {
                         // The s suffix and the explicit std::uint64_t choose the type each value
                         // holds. It must be the type of the field, because taking a value as
                         // another type stops the program.
                         return with_subcommand(
                             "poll", level({{"id", "a1"s}, {"mode", "listen"s}, {"setup", false}, {"live", true},
                                            {"psyche", false}, {"timeout", std::uint64_t{500}},
                                            {"session_id", "s"s}, {"pulse_interval", std::uint64_t{30}},
                                            {"once", true}}));
                       },
                       Poll{"a1", "listen", false, true, false, 500, "s", 30, true}},
        ConversionCase{"values_in_any_order",
                       [] {
                         // The values are added as session_name, gen, period, self_id, yet land in
                         // fields declared as self_id, period, gen, session_name: they are found
                         // by id, not by position. Note that gen is 32 bits wide and period 64.
                         return with_subcommand("_psyche-wrapper",
                                                level({{"session_name", "main"s}, {"gen", std::uint32_t{2}},
                                                       {"period", std::uint64_t{60}}, {"self_id", "a1"s}}));
                       },
                       PsycheWrapper{"a1", 60, 2, "main"}},
        ConversionCase{"absent_optional_is_none",
                       [] { return with_subcommand("stop", level({{"all", true}})); },
                       Stop{std::nullopt, true}},
        ConversionCase{"empty_text_is_some",
                       [] { return with_subcommand("reboot", level({{"id", ""s}})); }, Reboot{""}},
        ConversionCase{"absent_list_is_empty",
                       [] { return with_subcommand("new-alarm", level({{"self_id", "a1"s}, {"time_spec", "5m"s}})); },
                       NewAlarm{"a1", "5m", std::nullopt, {}}},
        ConversionCase{"list_in_order_and_path",
                       [] {
                         // The two message values have another id between them and still give
                         // {"wake", "up"}. The path holds the byte 0xFF, which is not valid UTF-8,
                         // and must come through unchanged.
                         return with_subcommand(
                             "new-alarm",
                             level({{"self_id", "a1"s}, {"time_spec", "5m"s}, {"message", "wake"s},
                                    {"message_file", std::filesystem::path("x\xFFy")}, {"message", "up"s}}));
                       },
                       NewAlarm{"a1", "5m", std::filesystem::path("x\xFFy"), {"wake", "up"}}},
        ConversionCase{"first_value_of_an_id",
                       [] { return with_subcommand("reply", level({{"sender", "a"s}, {"sender", "b"s}})); },
                       Reply{"a", std::nullopt}},
        ConversionCase{"top_level_list", [] { return with_subcommand("list", level({{"online", true}})); },
                       List{true}},
        ConversionCase{"live_list_is_its_own_variant",
                       [] { return with_subcommand("live", with_subcommand("list")); }, Live{live::List{}}},
        ConversionCase{"live_with_fields",
                       [] {
                         // Two levels deep: live holds fork, and fork holds the values. The plain
                         // 64-bit period of 300 fills an optional field.
                         return with_subcommand(
                             "live", with_subcommand("fork", level({{"src", "a"s}, {"new_id", "b"s},
                                                                    {"period", std::uint64_t{300}}})));
                       },
                       Live{live::Fork{"a", "b", 300}}}),
    [](const auto& test) { return test.param.label; });

struct FailureCase {
  std::string label;
  std::function<Matches()> root;
  ErrorKind kind;
  // Compared whole, so any change to the wording of an error shows up here.
  std::string message;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.label; }

class ConversionFailure : public ::testing::TestWithParam<FailureCase> {};

// The mirror of Conversion: the tree must be refused, with exactly this kind and text. The
// streamed rendering runs only if a command was built after all, and then shows which.
TEST_P(ConversionFailure, ReportsKindAndMessage) {
  Matches root = GetParam().root();
  const auto command = from_matches<Commands>(root);
  ASSERT_FALSE(command.has_value()) << debug_string(*command);
  EXPECT_EQ(command.error().kind(), GetParam().kind);
  EXPECT_EQ(command.error().message(), GetParam().message);
}

// The shared start of the missing-argument messages; each case appends the id it expects to be
// named.
constexpr std::string_view missing = "the following required argument was not provided: ";

// Only fields that are neither optional nor lists can be missing in this sense. Names are matched
// exactly and per level: "Setup" is unknown at the top, and setup, though valid there, is unknown
// below live.
INSTANTIATE_TEST_SUITE_P(
    Model, ConversionFailure,
    ::testing::Values(
        FailureCase{"setup_without_id", [] { return with_subcommand("setup", level({{"mode", "x"s}})); },
                    ErrorKind::ArgumentMissing, std::string(missing) + "id"},
        FailureCase{"setup_without_mode", [] { return with_subcommand("setup", level({{"id", "a"s}})); },
                    ErrorKind::ArgumentMissing, std::string(missing) + "mode"},
        FailureCase{"first_missing_field_in_declaration_order",
                    [] {
                      // Both id and setup are absent. The error names id, the field declared
                      // first, so only one missing field is reported.
                      return with_subcommand("poll", level({{"mode", "m"s}, {"live", true}, {"psyche", true},
                                                            {"timeout", std::uint64_t{1}}, {"once", true}}));
                    },
                    ErrorKind::ArgumentMissing, std::string(missing) + "id"},
        FailureCase{"missing_flag",
                    [] {
                      // An absent flag is an error like any other missing value; the conversion
                      // does not read it as false.
                      return with_subcommand("poll", level({{"id", "a"s}, {"mode", "m"s}, {"live", true},
                                                            {"psyche", true}, {"timeout", std::uint64_t{1}},
                                                            {"once", true}}));
                    },
                    ErrorKind::ArgumentMissing, std::string(missing) + "setup"},
        FailureCase{"missing_u32",
                    [] {
                      return with_subcommand("_psyche-wrapper", level({{"self_id", "a"s},
                                                                       {"period", std::uint64_t{1}},
                                                                       {"session_name", "s"s}}));
                    },
                    ErrorKind::ArgumentMissing, std::string(missing) + "gen"},
        FailureCase{"fields_after_the_failure_are_not_taken",
                    [] {
                      // Taking `mode` as text would stop the program: it is never reached.
                      Matches setup = level();
                      // Declares a type for the id without adding a value. Since id is missing and
                      // comes first, the conversion must return before it looks at mode.
                      setup.declare("mode", ValueType::U64);
                      return with_subcommand("setup", std::move(setup));
                    },
                    ErrorKind::ArgumentMissing, std::string(missing) + "id"},
        FailureCase{"name_is_case_sensitive", [] { return with_subcommand("Setup"); },
                    ErrorKind::UnknownSubcommand, "the subcommand 'Setup' wasn't recognized"},
        FailureCase{"live_without_subcommand", [] { return with_subcommand("live"); }, ErrorKind::NoSubcommand,
                    "a subcommand is required but one was not provided"},
        FailureCase{"live_unknown_subcommand", [] { return with_subcommand("live", with_subcommand("setup")); },
                    ErrorKind::UnknownSubcommand, "the subcommand 'setup' wasn't recognized"},
        FailureCase{"live_field_missing",
                    [] { return with_subcommand("live", with_subcommand("pulse-wait")); },
                    ErrorKind::ArgumentMissing, std::string(missing) + "seconds"}),
    [](const auto& test) { return test.param.label; });

// EXPECT_DEATH runs the statement in a child process and searches its error output for the
// pattern, so the test program itself goes on. GoogleTest runs suites whose names end in DeathTest
// before the others.
TEST(ConvertDeathTest, TakingAValueAsAnotherTypeStopsTheProgram) {
  // The id holds the integer 5 where setup takes a string. This is not reported as a conversion
  // error: it ends the process.
  Matches root = with_subcommand("setup", level({{"id", std::uint64_t{5}}, {"mode", "m"s}}));
  EXPECT_DEATH((void)from_matches<Commands>(root), "'id' holds a unsigned 64-bit integer but was taken as a string");
}

TEST(KnownSubcommand, ExactlyTheTopLevelNames) {
  // Hidden commands count as known too, such as _psyche-wrapper and hook-check.
  for (std::string_view name :
       {"setup", "poll", "send", "ring", "list", "whoami", "stop", "cleanup-session", "gsd-setup", "reboot",
        "signoff", "stash", "reply", "session-resume", "plugin-session-start", "live", "new-alarm",
        "hook-subagent-start", "hook-subagent-stop", "list-working", "_psyche-wrapper", "_spine-wrapper",
        "_touch-wrapper", "hook-check", "hook-idle", "hook-prompt", "doctor", "_echo-commune"}) {
    EXPECT_TRUE(is_known_subcommand(name)) << name;
  }
  // Near misses: ask is only an alias of ring, start and pick-spec exist only below live,
  // psyche-wrapper lacks its underscore, and the others differ by case, by a trailing space or by
  // being empty.
  for (std::string_view name :
       {"deliver", "ask", "help", "Setup", "", "setup ", "psyche-wrapper", "start", "pick-spec"}) {
    // The quotes make the empty name and the trailing space visible in a failure.
    EXPECT_FALSE(is_known_subcommand(name)) << '"' << name << '"';
  }
}

}  // namespace
}  // namespace vorn::cli
