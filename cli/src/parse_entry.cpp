// The parse entry: the whole grammar, built per call in an arena that starts
// in a buffer on the stack, then the match and its conversion into the model.
#include <array>
#include <cstddef>
#include <string_view>

#include "vorn/cmdline/parse.hpp"
#include "vorn/cli.hpp"
#include "vorn/grammar.hpp"
#include "parse_arena.hpp"
#include "tables.hpp"

namespace vorn::cli {
namespace {

constexpr std::string_view default_program_name = table<Cli>.name;

}  // namespace

std::expected<Cli, ParseError> parse_command_line(const std::vector<std::string>& args) {
  alignas(std::max_align_t) std::array<std::byte, parse_arena_size> buffer;
  cmdline::Arena arena(buffer);

  const cmdline::Command root = build_command(arena);
  auto matches = cmdline::parse(root, args, arena.resource());
  if (!matches) return std::unexpected(std::move(matches.error()));

  auto cli = from_matches<Cli>(*matches);
  if (!cli) {
    // The conversion knows no command; the error renders with the root's usage.
    const cmdline::Command usage_root = build_command(arena);
    const std::string_view program =
        args.empty() ? default_program_name : cmdline::program_name(args.front(), default_program_name);
    cli.error().with_command(usage_root, program);
  }
  return cli;
}

}  // namespace vorn::cli
