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
      {"bin/to\x1B[31mol", "fallback"},  // printed raw, an escape would colour the usage line
      {"bin/to\xE2\x80\xAE" "ol", "fallback"},  // a format character (right-to-left override)
  };
  for (const auto& [argv0, expected] : cases) {
    SCOPED_TRACE(argv0);
    EXPECT_EQ(program_name(argv0, "fallback", PathStyle::Posix), expected);
  }
}

// A Windows path ends its components at either slash, and its program file
// is named without ".exe"; on POSIX both are part of the name.
TEST(ProgramName, WindowsPathsAndExeFiles) {
  struct Row {
    std::string_view argv0, windows, posix;
  };
  const Row rows[] = {
      {"C:\\Tools\\vorn.exe", "vorn", "C:\\Tools\\vorn.exe"},
      {"C:/Tools/vorn.EXE", "vorn", "vorn.EXE"},
      {"..\\bin\\vorn", "vorn", "..\\bin\\vorn"},
      {"tools\\sub/vorn.Exe", "vorn", "vorn.Exe"},
      {"vorn.exe.bak", "vorn.exe.bak", "vorn.exe.bak"},
      {".exe", ".exe", ".exe"},
      {"bin\\.\\", "bin", "bin\\.\\"},
      {"\\", "fallback", "\\"},
      {"bin\\..", "fallback", "bin\\.."},
      {"dir\\..exe", "fallback", "dir\\..exe"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.argv0);
    EXPECT_EQ(program_name(row.argv0, "fallback", PathStyle::Windows), row.windows);
    EXPECT_EQ(program_name(row.argv0, "fallback", PathStyle::Posix), row.posix);
  }
}

TEST(ProgramName, NamesTheProgramInMessagesOnly) {
  const Command root = test_tree();
  const auto from_path = parse(root, std::vector<std::string>{"/opt/x/tool", "live"});
  EXPECT_EQ(from_path.error().usage(), "Usage: tool live <COMMAND>");
  EXPECT_TRUE(from_path.error().message().find("Usage: tool live <COMMAND>\n") != std::string::npos);
  EXPECT_EQ(parse(root, std::vector<std::string>{"\xFF", "sned"}).error().usage(), "Usage: prog <COMMAND>");
  EXPECT_EQ(parse(root, std::vector<std::string>{"", "live", "start"}).error().usage(), "Usage: prog live start <NAME>");
  // The version names the command, not the program.
  EXPECT_EQ(parse(root, std::vector<std::string>{"tool", "-V"}).error().message(), "prog 1.2.3\n");
}

}  // namespace
}  // namespace cmdline::test
