// The parse entry: the whole grammar, built per call in an arena that starts
// in a buffer on the stack, then the match and its conversion into the model.
#include <array>
#include <cstddef>
#include <string_view>

#include "vorn/cmdline/parse.hpp"
#include "vorn/cli.hpp"
#include "vorn/grammar.hpp"
#include "field_rows.hpp"
#include "parse_arena.hpp"

namespace vorn::cli {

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
    // Without argument zero, the program is called by the root's name.
    const std::string_view root_name = rows::root.command_name;
    const std::string_view program = args.empty() ? root_name : cmdline::program_name(args.front(), root_name);
    cli.error().with_command(usage_root, program);
  }
  return cli;
}

}  // namespace vorn::cli
