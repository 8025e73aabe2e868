// The program name taken from argument zero.
#include <gtest/gtest.h>

#include "test_tree.hpp"

namespace cmdline::test {
namespace {

TEST(ProgramName, LastUsefulPathComponent) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"tool", "tool"},
      {"/usr/local/bin/tool", "tool"},
      {"./tool", "tool"},
      {"bin/tool/", "tool"},
      {"bin/tool/.", "tool"},
      {"bin/tool/./", "tool"},
      {"a//b", "b"},
      {"...", "..."},
      {".tool", ".tool"},
      {"d\xC3\xAF" "r/t\xC3\xB6\xC3\xB6l", "t\xC3\xB6\xC3\xB6l"},
      {"", "fallback"},
      {"/", "fallback"},
      {"//", "fallback"},
      {".", "fallback"},
      {"..", "fallback"},
      {"bin/..", "fallback"},
      {"bin/../", "fallback"},
      {"\xFF", "fallback"},
      {"\xFF/tool", "fallback"},
      {"bin/to\xC3ol", "fallback"},
  };
  for (const auto& [argv0, expected] : cases) {
    SCOPED_TRACE(argv0);
    EXPECT_EQ(program_name(argv0, "fallback"), expected);
  }
}

TEST(ProgramName, NamesTheProgramInMessagesOnly) {
  const Command root = test_tree();
  const auto from_path = parse(root, std::vector<std::string>{"/opt/x/tool", "live"});
  EXPECT_EQ(from_path.error().usage(), "Usage: tool live <COMMAND>");
  EXPECT_TRUE(from_path.error().message().find("Usage: tool live <COMMAND>\n") != std::string::npos);
  EXPECT_EQ(parse(root, std::vector<std::string>{"\xFF", "sned"}).error().usage(), "Usage: prog [COMMAND]");
  EXPECT_EQ(parse(root, std::vector<std::string>{"", "live", "start"}).error().usage(), "Usage: prog live start <NAME>");
  // The version names the command, not the program.
  EXPECT_EQ(parse(root, std::vector<std::string>{"tool", "-V"}).error().message(), "prog 1.2.3\n");
}

}  // namespace
}  // namespace cmdline::test
