// Where words may stand and what each form of switch and positional gives.
#include <gtest/gtest.h>

#include "test_tree.hpp"

namespace cmdline::test {
namespace {

struct FormCase {
  std::vector<std::string> words;
  std::string expected;
};

const FormCase form_cases[] = {
    // Positionals fill in declaration order; absent flags are false, absent options absent.
    {{"send", "a"}, R"(prog() send(target="a" deferred=false))"},
    {{"send", "a", "b"}, R"(prog() send(target="a" from="b" deferred=false))"},
    // A hidden alias is recorded under the subcommand's own name.
    {{"deliver", "a", "b"}, R"(prog() send(target="a" from="b" deferred=false))"},
    // Switches before, between and after positionals.
    {{"send", "--deferred", "a", "b"}, R"(prog() send(target="a" from="b" deferred=true))"},
    {{"send", "a", "-d", "b"}, R"(prog() send(target="a" from="b" deferred=true))"},
    {{"send", "a", "b", "--deferred"}, R"(prog() send(target="a" from="b" deferred=true))"},
    // Option values: next word, `=value`, empty, a lone dash.
    {{"send", "--reply-to", "r", "a"}, R"(prog() send(target="a" reply_to="r" deferred=false))"},
    {{"send", "a", "--reply-to=r=s"}, R"(prog() send(target="a" reply_to="r=s" deferred=false))"},
    {{"send", "a", "--reply-to="}, R"(prog() send(target="a" reply_to="" deferred=false))"},
    {{"send", "a", "--reply-to", ""}, R"(prog() send(target="a" reply_to="" deferred=false))"},
    {{"send", "a", "--reply-to", "-"}, R"(prog() send(target="a" reply_to="-" deferred=false))"},
    // Short clusters: flags in a row, an option taking the rest of the word or the next word.
    {{"leaf", "x", "-mhello"}, R"(prog() leaf(id="x" mode="listen" timeout=500 message="hello" all=false))"},
    {{"leaf", "x", "-am", "hi"}, R"(prog() leaf(id="x" mode="listen" timeout=500 message="hi" all=true))"},
    {{"leaf", "x", "-amhi"}, R"(prog() leaf(id="x" mode="listen" timeout=500 message="hi" all=true))"},
    {{"leaf", "x", "-ma"}, R"(prog() leaf(id="x" mode="listen" timeout=500 message="a" all=false))"},
    {{"leaf", "-c7", "x"}, R"(prog() leaf(id="x" mode="listen" timeout=500 all=false count=7))"},
    {{"leaf", "--file", "f", "x"}, R"(prog() leaf(id="x" mode="listen" timeout=500 all=false file=path"f"))"},
    // After the separator every word is positional.
    {{"send", "--", "-a", "--deferred"}, R"(prog() send(target="-a" from="--deferred" deferred=false))"},
    {{"send", "a", "--", "help"}, R"(prog() send(target="a" from="help" deferred=false))"},
    // A trailing list: switches still count before its first word, after it every word is a value.
    {{"leaf", "x", "y", "a", "b"}, R"(prog() leaf(id="x" mode="y" words=["a","b"] timeout=500 all=false))"},
    {{"leaf", "-a", "x", "y", "--timeout", "3", "a"},
     R"(prog() leaf(id="x" mode="y" words=["a"] timeout=3 all=true))"},
    {{"leaf", "x", "y", "a", "-a", "--timeout", "3", "--", "-h"},
     R"(prog() leaf(id="x" mode="y" words=["a","-a","--timeout","3","--","-h"] timeout=500 all=false))"},
    {{"leaf", "x", "y", "--", "-a"}, R"(prog() leaf(id="x" mode="y" words=["-a"] timeout=500 all=false))"},
    // Nested and hidden subcommands.
    {{"live", "start", "n"}, R"(prog() live() start(name="n"))"},
    {{"live", "stop", "-f"}, R"(prog() live() stop(force=true))"},
    {{"live", "secret"}, "prog() live() secret()"},
    {{"hook"}, "prog() hook()"},
    // A command with positionals and subcommands: a name descends, other words are positionals.
    {{"mixed", "sub"}, "prog() mixed() sub()"},
    {{"mixed", "other"}, R"(prog() mixed(first="other"))"},
    {{"mixed", "--", "sub"}, R"(prog() mixed(first="sub"))"},
    {{"types"}, "prog() types()"},
    {{"pick", "--red", "--blue"}, "prog() pick(red=true blue=true)"},
};

TEST(Forms, WordsFillTheirPlaces) {
  const Command root = test_tree();
  for (const FormCase& c : form_cases) {
    SCOPED_TRACE(joined(c.words));
    EXPECT_EQ(render(root, parse_words(root, c.words)), c.expected);
  }
}

TEST(Forms, ArgumentZeroIsNeverMatched) {
  const Command root = test_tree();
  EXPECT_EQ(render(root, parse(root, std::vector<std::string>{"send", "hook"})), "prog() hook()");
  // No words at all behaves like argument zero alone.
  const auto empty = parse(root, std::span<const std::string>{});
  ASSERT_FALSE(empty);
  EXPECT_EQ(empty.error().kind(), ErrorKind::HelpOnEmpty);
  EXPECT_EQ(empty.error().usage(), "Usage: prog [COMMAND]");
}

TEST(Forms, TenThousandWordsFinish) {
  const Command root = test_tree();
  std::vector<std::string> words{"leaf", "x", "y"};
  words.resize(10'003, "w");
  auto result = parse_words(root, words);
  ASSERT_TRUE(result);
  auto leaf = result->take_subcommand();
  ASSERT_TRUE(leaf);
  EXPECT_EQ(leaf->second.take_all<std::string>("words")->size(), 10'000u);

  for (std::string_view repeated : {"help", "live", "-a", "--"}) {
    SCOPED_TRACE(repeated);
    const auto many = parse_words(root, std::vector<std::string>(10'000, std::string(repeated)));
    ASSERT_FALSE(many);
  }
  const auto helps = parse_words(root, std::vector<std::string>(10'000, "help"));
  EXPECT_EQ(helps.error().kind(), ErrorKind::UnknownSubcommand);
}

}  // namespace
}  // namespace cmdline::test
