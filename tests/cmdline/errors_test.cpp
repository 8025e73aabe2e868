// Refused command lines: the kind, the message naming the offending word, the
// tip, and the usage of the command being parsed when the error arose.
#include <gtest/gtest.h>

#include <tuple>

#include "test_tree.hpp"
#include "test_arena.hpp"

namespace cmdline::test {
namespace {

struct ErrorCase {
  std::vector<std::string> words;
  ErrorKind kind;
  std::string message;
  std::string usage;
  std::string tip = {};
};

constexpr std::string_view send_usage = "Usage: prog send [OPTIONS] <TARGET> [FROM]";
constexpr std::string_view leaf_usage = "Usage: prog leaf [OPTIONS] <ID> [MODE] [WORDS]...";

const ErrorCase error_cases[] = {
    {{"sned"}, ErrorKind::UnknownSubcommand, "unrecognized subcommand 'sned'", "Usage: prog <COMMAND>",
     "a similar subcommand exists: 'send'"},
    {{"foobar"}, ErrorKind::UnknownSubcommand, "unrecognized subcommand 'foobar'", "Usage: prog <COMMAND>"},
    {{"live", "strat"}, ErrorKind::UnknownSubcommand, "unrecognized subcommand 'strat'", "Usage: prog live <COMMAND>",
     "a similar subcommand exists: 'start'"},
    {{"send"}, ErrorKind::ArgumentMissing, "the following required arguments were not provided: <TARGET>",
     std::string(send_usage)},
    {{"leaf", "--all"}, ErrorKind::ArgumentMissing, "the following required arguments were not provided: <ID>",
     std::string(leaf_usage)},
    {{"live", "--", "start"}, ErrorKind::UnexpectedArgument, "unexpected argument 'start' found",
     "Usage: prog live <COMMAND>"},
    {{"live", "stop", "-f", "x"}, ErrorKind::UnexpectedArgument, "unexpected argument 'x' found",
     "Usage: prog live stop [OPTIONS]"},
    {{"send", "a", "b", "c"}, ErrorKind::UnexpectedArgument, "unexpected argument 'c' found", std::string(send_usage)},
    {{"mixed", "a", "sub"}, ErrorKind::UnexpectedArgument, "unexpected argument 'sub' found",
     "Usage: prog mixed [FIRST] [COMMAND]"},
    // A word read as a switch while a positional is free: the tip says how to
    // give it as a value, or what the positional takes when it would not do.
    {{"send", "--bogus", "a"}, ErrorKind::UnknownSwitch, "unexpected argument '--bogus' found", std::string(send_usage),
     "to pass '--bogus' as a value, put '--' before it"},
    {{"send", "a", "--defered"}, ErrorKind::UnknownSwitch, "unexpected argument '--defered' found",
     std::string(send_usage), "a similar argument exists: '--deferred'"},
    {{"send", "a", "--hepl"}, ErrorKind::UnknownSwitch, "unexpected argument '--hepl' found", std::string(send_usage),
     "a similar argument exists: '--help'"},
    {{"--verison"}, ErrorKind::UnknownSwitch, "unexpected argument '--verison' found", "Usage: prog <COMMAND>",
     "a similar argument exists: '--version'"},
    {{"--=x"}, ErrorKind::UnknownSwitch, "unexpected argument '--=x' found", "Usage: prog <COMMAND>"},
    {{"send", "--version"}, ErrorKind::UnknownSwitch, "unexpected argument '--version' found", std::string(send_usage),
     "to pass '--version' as a value, put '--' before it"},
    {{"live", "start", "-V"}, ErrorKind::UnknownSwitch, "unexpected argument '-V' found",
     "Usage: prog live start <NAME>", "to pass '-V' as a value, put '--' before it"},
    {{"send", "-x", "a"}, ErrorKind::UnknownSwitch, "unexpected argument '-x' found", std::string(send_usage),
     "to pass '-x' as a value, put '--' before it"},
    {{"send", "-xd"}, ErrorKind::UnknownSwitch, "unexpected argument '-x' found", std::string(send_usage),
     "to pass '-xd' as a value, put '--' before it"},
    {{"send", "a", "b", "-x"}, ErrorKind::UnknownSwitch, "unexpected argument '-x' found", std::string(send_usage)},
    {{"leaf", "x", "-az"}, ErrorKind::UnknownSwitch, "unexpected argument '-z' found", std::string(leaf_usage)},
    {{"leaf", "x", "-a\xC3\xA9"}, ErrorKind::UnknownSwitch, "unexpected argument '-\xC3\xA9' found",
     std::string(leaf_usage)},
    {{"leaf", "x", "-\xFF"}, ErrorKind::UnknownSwitch, "unexpected argument '-\\xFF' found", std::string(leaf_usage),
     "'[MODE]' takes text in UTF-8"},
    {{"live", "--force"}, ErrorKind::UnknownSwitch, "unexpected argument '--force' found", "Usage: prog live <COMMAND>"},
    {{"send", "a", "--reply-to"}, ErrorKind::MissingValue,
     "a value is required for '--reply-to <REPLY_TO>' but none was supplied", std::string(send_usage)},
    // A switch-like word after an option is not its value: the tip says how
    // to pass it, or what the option takes when the word would not do.
    {{"send", "a", "--reply-to", "--deferred"}, ErrorKind::MissingValue,
     "a value is required for '--reply-to <REPLY_TO>' but none was supplied", std::string(send_usage),
     "to pass '--deferred' as the value, use '--reply-to=--deferred'"},
    {{"send", "a", "--reply-to", "--"}, ErrorKind::MissingValue,
     "a value is required for '--reply-to <REPLY_TO>' but none was supplied", std::string(send_usage),
     "to pass '--' as the value, use '--reply-to=--'"},
    {{"leaf", "x", "-m", "-a"}, ErrorKind::MissingValue,
     "a value is required for '--message <MESSAGE>' but none was supplied", std::string(leaf_usage),
     "to pass '-a' as the value, use '--message=-a'"},
    {{"leaf", "x", "-c", "-0"}, ErrorKind::MissingValue, "a value is required for '-c <COUNT>' but none was supplied",
     std::string(leaf_usage), "to pass '-0' as the value, use '-c-0'"},
    {{"leaf", "x", "-c", "-5"}, ErrorKind::MissingValue, "a value is required for '-c <COUNT>' but none was supplied",
     std::string(leaf_usage), "'-c' takes a whole number from 0 to 4294967295"},
    {{"leaf", "x", "--timeout", "-5"}, ErrorKind::MissingValue,
     "a value is required for '--timeout <TIMEOUT>' but none was supplied", std::string(leaf_usage),
     "'--timeout' takes a whole number from 0 up"},
    {{"send", "a", "--reply-to", "-\xFF"}, ErrorKind::MissingValue,
     "a value is required for '--reply-to <REPLY_TO>' but none was supplied", std::string(send_usage),
     "'--reply-to' takes text in UTF-8"},
    // The form to paste is quoted for a shell: a quote in the word closes and
    // reopens the quotes; a backslash is the word's own.
    {{"send", "a", "--reply-to", "-it's"}, ErrorKind::MissingValue,
     "a value is required for '--reply-to <REPLY_TO>' but none was supplied", std::string(send_usage),
     R"(to pass '-it's' as the value, use '--reply-to=-it'\''s')"},
    {{"send", "a", "--reply-to", R"(-a\b 'c')"}, ErrorKind::MissingValue,
     "a value is required for '--reply-to <REPLY_TO>' but none was supplied", std::string(send_usage),
     R"(to pass '-a\\b 'c'' as the value, use '--reply-to=-a\b '\''c'\''')"},
    {{"leaf", "x", "-m", "-'"}, ErrorKind::MissingValue,
     "a value is required for '--message <MESSAGE>' but none was supplied", std::string(leaf_usage),
     R"(to pass '-'' as the value, use '--message=-'\''')"},
    {{"send", "a", "--reply-to", "-\x1B[31m"}, ErrorKind::MissingValue,
     "a value is required for '--reply-to <REPLY_TO>' but none was supplied", std::string(send_usage),
     "to pass '-\\u{1b}[31m' as the value, put it right after '--reply-to='"},
    {{"leaf", "x", "-ac"}, ErrorKind::MissingValue, "a value is required for '-c <COUNT>' but none was supplied",
     std::string(leaf_usage)},
    // The flags before an option in its cluster stay given where the value joins it.
    {{"leaf", "x", "-ac", "-0"}, ErrorKind::MissingValue, "a value is required for '-c <COUNT>' but none was supplied",
     std::string(leaf_usage), "to pass '-0' as the value, use '-ac-0'"},
    {{"send", "a", "--deferred=yes"}, ErrorKind::UnexpectedValue,
     "unexpected value 'yes' for '--deferred' found; no more were expected", std::string(send_usage)},
    {{"send", "--help=x"}, ErrorKind::UnexpectedValue, "unexpected value 'x' for '--help' found; no more were expected",
     std::string(send_usage)},
    {{"send", "a", "--deferred", "--deferred"}, ErrorKind::ArgumentConflict,
     "the argument '--deferred' cannot be used more than once", std::string(send_usage)},
    {{"send", "-d", "a", "--deferred"}, ErrorKind::ArgumentConflict,
     "the argument '--deferred' cannot be used more than once", std::string(send_usage)},
    {{"leaf", "x", "-aa"}, ErrorKind::ArgumentConflict, "the argument '--all' cannot be used more than once",
     std::string(leaf_usage)},
    {{"send", "a", "--reply-to", "r", "--reply-to=s"}, ErrorKind::ArgumentConflict,
     "the argument '--reply-to <REPLY_TO>' cannot be used more than once", std::string(send_usage)},
    {{"leaf", "x", "-c=5"}, ErrorKind::BadNumber,
     "invalid value '=5' for '-c <COUNT>': expected decimal digits with an optional leading '+' or '-'",
     std::string(leaf_usage)},
    {{"leaf", "x", "--timeout", "99999999999999999999"}, ErrorKind::BadNumber,
     "invalid value '99999999999999999999' for '--timeout <TIMEOUT>': the number is larger than 18446744073709551615",
     std::string(leaf_usage)},
    {{"leaf", "x", "-c", "4294967296"}, ErrorKind::BadNumber,
     "invalid value '4294967296' for '-c <COUNT>': the number is not in the range 0 to 4294967295",
     std::string(leaf_usage)},
    {{"leaf", "x", "--file="}, ErrorKind::BadValue, "invalid value '' for '--file <FILE>': a path cannot be empty",
     std::string(leaf_usage)},
    {{"leaf", "x", "y", "ok", "\xFF"}, ErrorKind::BadText,
     "invalid value '\\xFF' for '<WORDS>': the value is not valid UTF-8", std::string(leaf_usage)},
    {{"live", "start", "a\xC3"}, ErrorKind::BadText, "invalid value 'a\\xC3' for '<NAME>': the value is not valid UTF-8",
     "Usage: prog live start <NAME>"},
    // Quoted words are shown readably: invalid bytes, control characters and backslashes escaped.
    {{"\xFFsend\xC0"}, ErrorKind::UnknownSubcommand, "unrecognized subcommand '\\xFFsend\\xC0'", "Usage: prog <COMMAND>",
     "a similar subcommand exists: 'send'"},
    {{"send", "a", "b", "\x1B[31m\t\n\r"}, ErrorKind::UnexpectedArgument,
     "unexpected argument '\\u{1b}[31m\\t\\n\\r' found", std::string(send_usage)},
    {{"send", "a", "b", "a\\x41\x7F\xC2\x85"}, ErrorKind::UnexpectedArgument,
     "unexpected argument 'a\\\\x41\\u{7f}\\u{85}' found", std::string(send_usage)},
    {{"send", "a", "b", "x\xE2\x80\xAEy \xC3\xA9"}, ErrorKind::UnexpectedArgument,
     "unexpected argument 'x\\u{202e}y \xC3\xA9' found", std::string(send_usage)},
    {{"send", "a", "b", std::string("n\0l", 3)}, ErrorKind::UnexpectedArgument, "unexpected argument 'n\\u{0}l' found",
     std::string(send_usage)},
};

TEST(Errors, EachKindNamesItsWord) {
  const Command root = test_tree();
  for (const ErrorCase& c : error_cases) {
    SCOPED_TRACE(joined(c.words));
    const auto result = parse_words(root, c.words);
    ASSERT_FALSE(result) << render(root, parse_words(root, c.words));
    EXPECT_EQ(to_string(result.error().kind()), to_string(c.kind));
    EXPECT_EQ(result.error().message(), c.message);
    EXPECT_EQ(result.error().tip(), c.tip);
    EXPECT_EQ(result.error().usage(), c.usage);
  }
}

TEST(Errors, FirstErrorMetWins) {
  const Command root = test_tree();
  const std::pair<std::vector<std::string>, ErrorKind> cases[] = {
      {{"send", "--bogus", "--help"}, ErrorKind::UnknownSwitch},
      {{"send", "--help", "--bogus"}, ErrorKind::HelpRequested},
      {{"send", "-xh"}, ErrorKind::UnknownSwitch},
      {{"send", "-hx"}, ErrorKind::HelpRequested},
      {{"send", "a", "b", "c", "-V"}, ErrorKind::UnexpectedArgument},
      {{"-V", "sned"}, ErrorKind::VersionRequested},
      {{"sned", "-V"}, ErrorKind::UnknownSubcommand},
      {{"leaf", "--timeout", "x", "--bogus"}, ErrorKind::BadNumber},
      {{"live", "--help", "start"}, ErrorKind::HelpRequested},
  };
  for (const auto& [words, kind] : cases) {
    SCOPED_TRACE(joined(words));
    const auto result = parse_words(root, words);
    ASSERT_FALSE(result);
    EXPECT_EQ(to_string(result.error().kind()), to_string(kind));
  }
}

TEST(Errors, LevelIsFinishedInOrder) {
  const Command root = test_tree();
  // Help when empty comes first; the separator alone gives nothing.
  EXPECT_EQ(parse_words(root, {"live"}).error().kind(), ErrorKind::HelpOnEmpty);
  EXPECT_EQ(parse_words(root, {"live", "--"}).error().kind(), ErrorKind::HelpOnEmpty);
  EXPECT_EQ(parse_words(root, {"--"}).error().kind(), ErrorKind::HelpOnEmpty);
  // A required subcommand that is missing once something was given.
  Command root2 = Command("prog", test_arena()).subcommand_required().arg(Arg::flag("x").long_name("x")).subcommand(Command("a", test_arena()));
  const auto result = parse(root2, std::vector<std::string>{"bin/tool", "--x"});
  EXPECT_EQ(result.error().kind(), ErrorKind::NoSubcommand);
  EXPECT_EQ(result.error().message(), "'tool' requires a subcommand but none was provided");
  EXPECT_EQ(result.error().usage(), "Usage: tool [OPTIONS] <COMMAND>");
  // Missing required arguments are all named, before a missing subcommand.
  Command root3 = Command("prog", test_arena()).subcommand_required().args({
      Arg::positional("a").required(),
      Arg::option("b").long_name("b").required(),
      Arg::positional("c").required().trailing(),
  }).subcommand(Command("s", test_arena()));
  EXPECT_EQ(parse(root3, std::vector<std::string>{"prog"}).error().message(),
            "the following required arguments were not provided: <A>, --b <B>, <C>...");
  // A level is finished before its subcommand's words are read.
  EXPECT_EQ(parse(root3, std::vector<std::string>{"prog", "s", "--bogus"}).error().kind(), ErrorKind::ArgumentMissing);
}

// A program whose one subcommand has a group of three switches with the
// given rules.
Command with_colour_group(GroupMembers multiple, GroupPresence presence) {
  Arena& arena = test_arena();
  return Command("prog", arena).subcommand(
      Command("pick", arena)
          .args({
              Arg::flag("red").long_name("red"),
              Arg::flag("blue").long_name("blue"),
              Arg::option("shade").long_name("shade"),
          })
          .group("Colour", {"red", "blue", "shade"}, multiple, presence));
}

TEST(Errors, GroupsAreEnforced) {
  const Command exclusive = with_colour_group(GroupMembers::AtMostOne, GroupPresence::Optional);
  EXPECT_EQ(render(exclusive, parse_words(exclusive, {"pick", "--blue"})), "prog() pick(red=false blue=true)");
  EXPECT_EQ(render(exclusive, parse_words(exclusive, {"pick"})), "prog() pick(red=false blue=false)");
  const auto conflict = parse_words(exclusive, {"pick", "--shade", "s", "--blue", "--red"});
  EXPECT_EQ(conflict.error().kind(), ErrorKind::ArgumentConflict);
  EXPECT_EQ(conflict.error().message(), "the argument '--blue' cannot be used with '--shade <SHADE>'");
  EXPECT_EQ(conflict.error().usage(), "Usage: prog pick [OPTIONS]");

  const Command required = with_colour_group(GroupMembers::Several, GroupPresence::Required);
  EXPECT_EQ(render(required, parse_words(required, {"pick", "--red", "--blue"})), "prog() pick(red=true blue=true)");
  const auto missing = parse_words(required, {"pick"});
  EXPECT_EQ(missing.error().kind(), ErrorKind::ArgumentMissing);
  EXPECT_EQ(missing.error().message(),
            "the following required arguments were not provided: <--red|--blue|--shade <SHADE>>");
}

TEST(Errors, RenderedWhole) {
  const Command root = test_tree();
  EXPECT_EQ(parse(root, std::vector<std::string>{"/usr/local/bin/tool", "sned", "x"}).error().render(),
            "error: unrecognized subcommand 'sned'\n"
            "\n"
            "tip: a similar subcommand exists: 'send'\n"
            "\n"
            "Usage: tool <COMMAND>\n"
            "\n"
            "For more information, try '--help'.\n");
  EXPECT_EQ(parse(root, std::vector<std::string>{"prog", "send", "a", "b", "c"}).error().render(),
            "error: unexpected argument 'c' found\n"
            "\n"
            "Usage: prog send [OPTIONS] <TARGET> [FROM]\n"
            "\n"
            "For more information, try '--help'.\n");
}

// What errors are made of: the user's word as given (not escaped), the
// argument as help names it, the suggestion, and what else the words need.
TEST(Errors, CarryTheirFacts) {
  const Command root = test_tree();
  const std::pair<std::vector<std::string>, ErrorFacts> cases[] = {
      {{"sned"}, facts::UnknownSubcommand{"sned", "send"}},
      {{"send", "a", "--defered"}, facts::UnknownSwitch{"--defered", "--deferred"}},
      {{"leaf", "x", "-a\xC3\xA9"}, facts::UnknownSwitch{"-\xC3\xA9", ""}},
      {{"send", "a", "b", "c\td"}, facts::UnexpectedArgument{"c\td", ""}},
      {{"send", "-xd"},
       facts::UnknownSwitch{"-x", "", facts::FreePositional{"-xd", "<TARGET>", AsValue::Accepted, ValueType::String}}},
      {{"leaf", "x", "-\xFF"},
       facts::UnknownSwitch{"-\xFF", "", facts::FreePositional{"-\xFF", "[MODE]", AsValue::Refused, ValueType::String}}},
      {{"send", "a", "--reply-to"},
       facts::MissingValue{"--reply-to <REPLY_TO>", "--reply-to", std::nullopt, "", AsValue::Refused,
                           ValueType::String}},
      {{"send", "a", "--reply-to", "-x"},
       facts::MissingValue{"--reply-to <REPLY_TO>", "--reply-to", "-x", "--reply-to", AsValue::Accepted,
                           ValueType::String}},
      {{"leaf", "x", "-c", "-5"}, facts::MissingValue{"-c <COUNT>", "-c", "-5", "-c", AsValue::Refused, ValueType::U32}},
      {{"send", "a", "--deferred=yes"}, facts::UnexpectedValue{"yes", "--deferred"}},
      {{"send", "a", "-d", "--deferred"}, facts::Conflict{"--deferred", ""}},
      {{"send"}, facts::MissingArguments{{"<TARGET>"}, Needed::All}},
      {{"leaf", "x", "-c", "4294967296"}, facts::InvalidValue{"4294967296", "-c <COUNT>", ValueFault::OutsideU32}},
      {{"live", "start", "a\xC3"}, facts::InvalidValue{"a\xC3", "<NAME>", ValueFault::NotUtf8}},
      {{"-V"}, facts::Version{"prog 1.2.3\n"}},
      {{"leaf", "x", "--help"}, facts::HelpRequested{help_page(*root.find_subcommand("leaf"), "prog leaf")}},
  };
  for (const auto& [words, expected] : cases) {
    SCOPED_TRACE(joined(words));
    const auto result = parse_words(root, words);
    ASSERT_FALSE(result);
    EXPECT_TRUE(result.error().facts() == expected) << result.error().message();
  }

  const Command exclusive = with_colour_group(GroupMembers::AtMostOne, GroupPresence::Optional);
  EXPECT_TRUE(parse_words(exclusive, {"pick", "--red", "--blue"}).error().facts() ==
              ErrorFacts(facts::Conflict{"--blue", "--red"}));
  const Command required = with_colour_group(GroupMembers::Several, GroupPresence::Required);
  EXPECT_TRUE(parse_words(required, {"pick"}).error().facts() ==
              ErrorFacts(facts::MissingArguments{{"--red", "--blue", "--shade <SHADE>"}, Needed::OneOf}));
  Command needs_one = Command("prog", test_arena())
                          .subcommand_required()
                          .arg(Arg::flag("x").long_name("x"))
                          .subcommand(Command("a", test_arena()));
  EXPECT_TRUE(parse(needs_one, std::vector<std::string>{"bin/tool", "--x"}).error().facts() ==
              ErrorFacts(facts::MissingSubcommand{"tool"}));
}

// A tip that proposes a line is given only when that line parses, or lacks
// only words after its last, and reads every other word as the user's does.
TEST(Errors, TipsOnlyForLinesThatWork) {
  Arena& arena = test_arena();
  const Command root = test_tree();
  const Command exclusive = with_colour_group(GroupMembers::AtMostOne, GroupPresence::Optional);
  // After '--' no switch may follow, nor a subcommand.
  const Command needs_key = Command("prog", arena).args({
      Arg::positional("name").required(),
      Arg::option("key").long_name("key").required(),
  });
  const Command needs_subcommand =
      Command("prog", arena).subcommand_required().arg(Arg::positional("first")).subcommand(Command("a", arena));
  const std::tuple<const Command&, std::vector<std::string>, std::string> cases[] = {
      {root, {"send", "--bogus", "-d"}, ""},               // '-d' would become a value
      {root, {"send", "-x", "a", "b"}, ""},                // a word too many
      {root, {"send", "a", "--reply-to", "-x", "-h"}, ""}, // the line asks for help instead
      {exclusive, {"pick", "--red", "--shade", "-x"}, ""},
      {exclusive, {"pick", "--shade", "-x"}, "to pass '-x' as the value, use '--shade=-x'"},
      {needs_key, {"-x"}, ""},
      {needs_key, {"--key", "k", "-x"}, "to pass '-x' as a value, put '--' before it"},
      {needs_key, {"--key", "-x"}, "to pass '-x' as the value, use '--key=-x'"},
      {needs_subcommand, {"-x"}, ""},
  };
  for (const auto& [command, words, tip] : cases) {
    SCOPED_TRACE(joined(words));
    const auto result = parse_words(command, words);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().tip(), tip);
  }
}

// The styled text marks what each part is: labels, names to type, the
// user's word (escaped inside its mark) and the suggestion.
TEST(Errors, StyledFromTheirFacts) {
  const Command root = test_tree();
  const StyledText expected = {
      {Style::Error, "error:"},
      {Style::Plain, " a value is required for '"},
      {Style::Literal, "--reply-to <REPLY_TO>"},
      {Style::Plain, "' but none was supplied\n\n"},
      {Style::Tip, "tip:"},
      {Style::Plain, " to pass '"},
      {Style::Offending, "-\\u{1b}"},
      {Style::Plain, "' as the value, put it right after '"},
      {Style::Literal, "--reply-to="},
      {Style::Plain, "'\n\n"},
      {Style::Heading, "Usage:"},
      {Style::Plain, " "},
      {Style::Literal, "prog send"},
      {Style::Plain, " [OPTIONS] <TARGET> [FROM]\n\nFor more information, try '"},
      {Style::Literal, "--help"},
      {Style::Plain, "'.\n"},
  };
  const StyledText styled = parse_words(root, {"send", "a", "--reply-to", "-\x1B"}).error().styled();
  EXPECT_TRUE(styled == expected) << plain_text(styled);
}

// Errors found after the parse, when a program converts the matches into its
// own types: the kind follows from the facts, and the words name the id or
// subcommand as the program knows it, unescaped and unstyled.
TEST(Errors, FromConversionNameWhatTheProgramMissed) {
  const std::tuple<ErrorFacts, ErrorKind, std::string> cases[] = {
      {facts::UnmatchedArgument{"reply_to"}, ErrorKind::ArgumentMissing,
       "the following required argument was not provided: reply_to"},
      {facts::UnmatchedSubcommand{}, ErrorKind::NoSubcommand, "a subcommand is required but one was not provided"},
      {facts::UnhandledSubcommand{"live"}, ErrorKind::UnknownSubcommand, "the subcommand 'live' wasn't recognized"},
  };
  for (const auto& [facts, kind, message] : cases) {
    const ParseError error(facts);
    EXPECT_EQ(to_string(error.kind()), to_string(kind)) << message;
    EXPECT_EQ(error.message(), message);
    EXPECT_EQ(error.tip(), "");
    EXPECT_TRUE(error.styled() == StyledText({{Style::Error, "error:"},
                                              {Style::Plain, " " + message + "\n\nFor more information, try '"},
                                              {Style::Literal, "--help"},
                                              {Style::Plain, "'.\n"}}))
        << plain_text(error.styled());
  }
}

// A value's fault decides its kind, whichever step refused it.
TEST(Errors, ValueFaultsGiveTheirKind) {
  const std::pair<ValueFault, ErrorKind> cases[] = {
      {ValueFault::NotUtf8, ErrorKind::BadText},        {ValueFault::PathNotUtf8, ErrorKind::BadValue},
      {ValueFault::EmptyPath, ErrorKind::BadValue},     {ValueFault::NulByte, ErrorKind::BadValue},
      {ValueFault::NotDigits, ErrorKind::BadNumber},    {ValueFault::NotSignedDigits, ErrorKind::BadNumber},
      {ValueFault::AboveU64, ErrorKind::BadNumber},     {ValueFault::OutsideU32, ErrorKind::BadNumber},
  };
  for (const auto& [fault, kind] : cases) {
    EXPECT_EQ(to_string(ParseError(facts::InvalidValue{"w", "<A>", fault}).kind()), to_string(kind));
  }
}

// The rendering at a width cuts a word wider than two lines to its start and
// end, about a quarter of a line each, and gives its size; message() and the
// rendering without a width keep it whole. A word that what is kept of it and
// the ellipsis would not make narrower is not cut, and shows no size.
TEST(Errors, LongWordsCutWhenLaidOut) {
  const auto x = [](std::size_t count) { return std::string(count, 'x'); };
  const auto repeat = [](std::string_view text, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += text;
    return out;
  };
  const std::string wide = "\u65E5";   // two columns
  const std::string acute = "\u0301";  // joins the character before it
  struct Case {
    std::string word;
    std::size_t width;
    std::string shown;  // as quoted in the message; with the size after it when cut
  };
  const Case cases[] = {
      {x(80), 40, x(80) + "' found"},
      {"sned", 1, "sned' found"},
      {x(17), 1, x(17) + "' found"},  // 8 columns a side and the ellipsis
      {x(18), 1, x(8) + "\u2026" + x(8) + "' (18 bytes)"},
      {x(81), 40, x(10) + "\u2026" + x(10) + "' (81 bytes)"},
      {x(300), 100, x(25) + "\u2026" + x(25) + "' (300 bytes)"},
      {x(300), 8, x(8) + "\u2026" + x(8) + "' (300 bytes)"},  // never fewer than 8 columns a side
      {repeat(wide, 50), 40, repeat(wide, 5) + "\u2026" + repeat(wide, 5) + "' (150 bytes)"},
      {repeat("\xFF", 100), 40, R"(\xFF\xFF)" "\u2026" R"(\xFF\xFF' (100 bytes))"},
      // The end never starts with a mark that would join the ellipsis.
      {x(100) + "e" + acute + repeat("b", 10), 40, x(10) + "\u2026" + repeat("b", 10) + "' (113 bytes)"},
  };
  const Command root = test_tree();
  const auto one_line = [](std::string text) {
    for (std::size_t at = text.find("\n "); at != std::string::npos; at = text.find("\n ")) {
      const std::size_t end = text.find_first_not_of(' ', at + 1);
      text.replace(at, end - at, " ");
    }
    return text;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    const auto result = parse_words(root, {"send", "a", "b", c.word});
    ASSERT_FALSE(result);
    const std::string shown = one_line(result.error().render(c.width));
    EXPECT_NE(shown.find("unexpected argument '" + c.shown), std::string::npos) << shown;
    EXPECT_EQ(result.error().message().find("\u2026"), std::string::npos);
    EXPECT_EQ(result.error().render().find("\u2026"), std::string::npos);
  }
}

// The word after an option that lacks its value stays whole at any width:
// its tip offers it in a form to paste, which must give the word back.
TEST(Errors, WordToPasteNeverCut) {
  const Command root = test_tree();
  const std::string word = "-" + std::string(300, 'x');
  const auto result = parse_words(root, {"send", "a", "--reply-to", word});
  ASSERT_FALSE(result);
  const std::string shown = result.error().render(40);
  EXPECT_EQ(shown.find("\u2026"), std::string::npos) << shown;
  EXPECT_NE(shown.find(word), std::string::npos) << shown;
}

}  // namespace
}  // namespace cmdline::test
