#include "cmdline/parse.hpp"

#include <optional>

#include "cmdline/utf8.hpp"
#include "walk.hpp"

namespace cmdline {

std::expected<Matches, ParseError> parse(const Command& root, std::span<const std::string> args,
                                         std::pmr::memory_resource* memory) {
  const auto argv0 = args.empty() ? std::nullopt : std::optional<std::string_view>(args.front());
  detail::Walker walker(root, args.empty() ? args : args.subspan(1), argv0, memory);
  auto end = walker.walk();
  if (!end) return std::unexpected(std::move(end.error()));
  if (*end == detail::WalkEnd::HelpCommand) return std::unexpected(walker.help_outcome(walker.read_help_words()));
  return walker.finish_all();
}

std::string_view program_name(std::string_view argv0, std::string_view fallback) {
  if (!is_valid_utf8(argv0)) return fallback;
  std::string_view last;
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = argv0.find('/', start);
    const std::string_view component = argv0.substr(start, slash == std::string_view::npos ? slash : slash - start);
    if (!component.empty() && component != ".") last = component;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  if (last.empty() || last == "..") return fallback;
  return last;
}

}  // namespace cmdline
