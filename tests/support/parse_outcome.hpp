// The outcome of parsing a whole `vorn` command line as one string, so that a
// wrong outcome in a test shows what happened instead.
#pragma once

#include <expected>
#include <string>
#include <vector>

#include "vorn/cli.hpp"

// The debug rendering of the parsed command, or "<Kind>: <message>" when the
// parse fails.
inline std::string outcome_of(const std::vector<std::string>& args) {
  auto cli = vorn::cli::parse_command_line(args);
  if (!cli) return std::string(vorn::cli::to_string(cli.error().kind())) + ": " + cli.error().message();
  if (!cli->command) return "no command";
  return vorn::cli::debug_string(*cli->command);
}

// A text that tells any two results apart: "ok " and the command's rendering,
// or "error <Kind>: <message>" followed by the error's whole rendering.
inline std::string full_outcome(const std::expected<vorn::cli::Cli, vorn::cli::ParseError>& result) {
  if (!result) {
    const auto& error = result.error();
    return "error " + std::string(vorn::cli::to_string(error.kind())) + ": " + error.message() + "\n" + error.render();
  }
  return result->command ? "ok " + vorn::cli::debug_string(*result->command) : "no command";
}
