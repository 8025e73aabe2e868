// Parsing a `vorn` command line in tests, with the result as one string.
#pragma once

#include <string>
#include <vector>

#include "vorn/cli.hpp"

namespace grammar_test {

// "vorn" followed by `words`.
inline std::vector<std::string> command_line(const std::vector<std::string>& words) {
  std::vector<std::string> args{"vorn"};
  args.insert(args.end(), words.begin(), words.end());
  return args;
}

// The debug rendering of the parsed command, or "<Kind>: <message>" when the
// parse fails, so that a wrong outcome shows what happened instead.
inline std::string outcome(const std::vector<std::string>& words) {
  auto cli = vorn::cli::parse_command_line(command_line(words));
  if (!cli) return std::string(vorn::cli::to_string(cli.error().kind())) + ": " + cli.error().message();
  if (!cli->command) return "no command";
  return vorn::cli::debug_string(*cli->command);
}

}  // namespace grammar_test
