/*
 * Splits the program name from the words, lets a Walker go through them, and returns either the
 * finished matches or a ParseError. Help asked for through the help command also leaves by the
 * error path.
 */
#include "vorn/cmdline/parse.hpp"

#include <optional>

#include "vorn/cmdline/utf8.hpp"
#include "matcher.hpp"

namespace cmdline {

std::expected<Matches, ParseError> parse(const Command& root, std::span<const std::string> args,
                                         std::pmr::memory_resource* memory) {
  const auto argv0 = args.empty() ? std::nullopt : std::optional<std::string_view>(args.front());
  // subspan(1) on an empty span is undefined, hence the check.
  detail::Walker walker(root, args.empty() ? args : args.subspan(1), argv0, memory);
  auto state = walker.walk();
  if (!state) return std::unexpected(std::move(state.error()));
  if (state->stop == detail::WalkStop::HelpCommand) {
    return std::unexpected(walker.help_outcome(walker.read_help_words()));
  }
  return walker.finish_all();
}

}  // namespace cmdline
