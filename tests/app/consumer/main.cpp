// Parses `vorn send x` through the installed library and prints the result.
#include <cstdio>

#include "vorn/cli.hpp"

int main() {
  const auto parsed = vorn::cli::parse_command_line({"vorn", "send", "x"});
  if (!parsed) {
    std::fputs(parsed.error().render().c_str(), stderr);
    return 1;
  }
  if (!parsed->command) {
    std::fputs("no command\n", stderr);
    return 1;
  }
  std::printf("%s\n", vorn::cli::debug_string(*parsed->command).c_str());
  return 0;
}
