// Writing argument vectors: the words written for each kind of argument, what
// the parser makes of them, the values no vector can carry, and misuse.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "row_name.hpp"
#include "test_tree.hpp"

namespace cmdline::test {
namespace {

using Args = std::vector<std::string>;
using Write = std::function<void(ArgvWriter&)>;

// Writes a value the test expects to be accepted, and records the writer's message as a failure
// when it is not. ASSERT_TRUE returns from this helper alone, so the calling lambda or test goes
// on with its next step after such a failure.
void give(ArgvWriter& writer, std::string_view id, std::string_view text) {
  const auto written = writer.value(id, text);
  ASSERT_TRUE(written.has_value()) << written.error().message();
}

// One row of the table: `write` drives a fresh writer, and its outcome is checked both as words
// and as what the parser reads back from them.
struct WriteCase {
  const char* name;
  Write write;
  Args args;           // the vector written
  std::string parsed;  // what the parser makes of it
};

// GoogleTest finds this by argument-dependent lookup and prints the case name for a parameter,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

class Writes : public testing::TestWithParam<WriteCase> {};

// Comparing the words pins the exact form and order of the output, while parsing them against the
// same tree shows that the form carries the values intact. Both checks are EXPECTs, so a wrong
// vector still shows how it parses. `finish` is called on an rvalue, so the writer is not used
// after it.
TEST_P(Writes, TheVectorAndItsParse) {
  const Command root = test_tree();
  ArgvWriter writer(root, "prog");
  GetParam().write(writer);
  const Args args = std::move(writer).finish();
  EXPECT_EQ(args, GetParam().args) << joined(args);
  EXPECT_EQ(render(root, parse(root, args)), GetParam().parsed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Writes,
    testing::Values(
        WriteCase{"switches_first_then_separator",
                  [](ArgvWriter& w) {
                    // The positional is given first, yet the vector holds both switches ahead of
                    // it. `-r` is joined to its switch with `=`, whereas the positional `-a`
                    // starts with a dash and needs `--` before it to be read as a value.
                    w.subcommand("send");
                    give(w, "target", "-a");
                    give(w, "reply_to", "-r");
                    w.flag("deferred");
                  },
                  {"prog", "send", "--reply-to=-r", "--deferred", "--", "-a"},
                  R"(prog() send(target="-a" reply_to="-r" deferred=true))"},
        WriteCase{"short_only_switch_and_empty_long_value",
                  [](ArgvWriter& w) {
                    // `count` is written in its short form with the value attached, `-c7`, and the
                    // empty message keeps its `=` so that the next word, `x`, is not taken as its
                    // value. The mode, timeout and `all` in the parse were never given to the
                    // writer.
                    w.subcommand("leaf");
                    give(w, "id", "x");
                    give(w, "count", "7");
                    give(w, "message", "");
                  },
                  {"prog", "leaf", "-c7", "--message=", "x"},
                  R"(prog() leaf(id="x" mode="listen" timeout=500 message="" all=false count=7))"},
        WriteCase{"list_opened_by_a_plain_word_needs_no_separator",
                  [](ArgvWriter& w) {
                    // Once the plain word `a` has opened the list, the parser takes what follows
                    // as list words, so even `--` arrives as a value and not as a separator.
                    w.subcommand("leaf");
                    give(w, "id", "x");
                    give(w, "mode", "m");
                    for (const char* word : {"a", "--b", "-c", "--"}) give(w, "words", word);
                  },
                  {"prog", "leaf", "x", "m", "a", "--b", "-c", "--"},
                  R"(prog() leaf(id="x" mode="m" words=["a","--b","-c","--"] timeout=500 all=false))"},
        WriteCase{"positional_of_a_command_with_subcommands",
                  [](ArgvWriter& w) {
                    // `sub` is also the name of a subcommand of `mixed`, so the separator is what
                    // makes it the value of `first`.
                    w.subcommand("mixed");
                    give(w, "first", "sub");
                  },
                  {"prog", "mixed", "--", "sub"},
                  R"(prog() mixed(first="sub"))"},
        WriteCase{"nested_subcommand",
                  [](ArgvWriter& w) {
                    // Each call descends one level from the command reached so far, and `name` is
                    // then looked up in `start`.
                    w.subcommand("live");
                    w.subcommand("start");
                    give(w, "name", "-n");
                  },
                  {"prog", "live", "start", "--", "-n"},
                  R"(prog() live() start(name="-n"))"}),
    vorn::test::row_name);

// A short-only option and two optional positionals.
Command short_and_positionals() {
  // Neither positional is marked required, so a caller may try to give `q` while `p` is absent.
  return Command("prog", test_arena())
      .args({Arg::option("o").short_name('o'), Arg::positional("p"), Arg::positional("q")});
}

// Checks only the round trip, not the words chosen. The empty string must come back as `o=""`,
// distinct from an option that is absent, and `-v` must come back as a value and not as a switch.
TEST(ArgvWriter, ShortOnlyOptionCarriesEmptyAndDashValues) {
  const Command root = short_and_positionals();
  for (const std::string value : {"", "-v"}) {
    ArgvWriter writer(root, "prog");
    give(writer, "o", value);
    const Args args = std::move(writer).finish();
    EXPECT_EQ(render(root, parse(root, args)), "prog(o=\"" + value + "\")") << joined(args);
  }
}

// Positionals are matched by position, so a lone `x` meant for `q` would be read as `p`. The
// writer reports this as an error value instead of stopping the program.
TEST(ArgvWriter, PositionalAfterAnAbsentOneIsRefused) {
  const Command root = short_and_positionals();
  ArgvWriter writer(root, "prog");
  const auto written = writer.value("q", "x");
  ASSERT_FALSE(written.has_value());
  EXPECT_EQ(written.error().kind(), ErrorKind::ArgumentMissing);
  EXPECT_TRUE(written.error().facts() == ErrorFacts(facts::PositionalGap{"[Q]", "[P]"}));
  EXPECT_EQ(written.error().message(), "a value for '[Q]' needs one for '[P]' before it");
  // The refused value leaves no trace: the vector still holds just the program name.
  EXPECT_EQ(std::move(writer).finish(), Args{"prog"});
}

// `report` is matched as a regular expression against what the dying process writes to stderr, and
// may match just a part of it.
struct Misuse {
  const char* name;
  Write write;
  const char* report;
};

void PrintTo(const Misuse& m, std::ostream* out) { *out << m.name; }

class MisuseStops : public testing::TestWithParam<Misuse> {};

// EXPECT_DEATH runs the calls in a child process, so the writer in this process is left as it was.
TEST_P(MisuseStops, WithAReport) {
  const Command root = test_tree();
  ArgvWriter writer(root, "prog");
  EXPECT_DEATH(GetParam().write(writer), GetParam().report);
}

// In each row the last call is the one that must stop the program, and earlier calls set up the
// state it needs. The casts to void drop results that play no part here.
INSTANTIATE_TEST_SUITE_P(
    Cases, MisuseStops,
    testing::Values(
        Misuse{"unknown_subcommand", [](ArgvWriter& w) { w.subcommand("nope"); }, "no subcommand 'nope'"},
        Misuse{"unknown_argument", [](ArgvWriter& w) { w.subcommand("send"), (void)w.value("nope", "x"); },
               "no argument 'nope' of command 'prog send'"},
        Misuse{"value_for_a_flag", [](ArgvWriter& w) { w.subcommand("send"), (void)w.value("deferred", "x"); },
               "a value given to the flag 'deferred'"},
        Misuse{"flag_for_an_option", [](ArgvWriter& w) { w.subcommand("send"), w.flag("reply_to"); },
               "not a flag: 'reply_to'"},
        Misuse{"positional_twice",
               [](ArgvWriter& w) { w.subcommand("send"), (void)w.value("target", "a"), (void)w.value("target", "b"); },
               "positional given twice or out of order 'target'"},
        Misuse{"option_twice",
               [](ArgvWriter& w) { w.subcommand("send"), (void)w.value("reply_to", "a"), (void)w.value("reply_to", "b"); },
               "switch given twice 'reply_to'"},
        Misuse{"flag_twice", [](ArgvWriter& w) { w.subcommand("send"), w.flag("deferred"), w.flag("deferred"); },
               "switch given twice 'deferred'"},
        Misuse{"subcommand_after_a_positional",
               [](ArgvWriter& w) { w.subcommand("mixed"), (void)w.value("first", "a"), w.subcommand("sub"); },
               "positionals given before the subcommand 'sub'"}),
    vorn::test::row_name);

}  // namespace
}  // namespace cmdline::test
