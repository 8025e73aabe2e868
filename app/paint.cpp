#include "paint.hpp"

#include <array>
#include <string_view>

namespace vorn::app {
namespace {

using cmdline::Style;

// The escape sequence that starts each Style, in the order of the enum.
constexpr std::array<std::string_view, 7> style_starts = {
    "",            // Plain
    "\x1b[1;4m",   // Heading: bold, underlined
    "\x1b[1m",     // Literal: bold
    "\x1b[1;31m",  // Error: bold red
    "\x1b[32m",    // Tip: green
    "\x1b[32m",    // Suggestion: green
    "\x1b[33m",    // Offending: yellow
};
static_assert(style_starts.size() == static_cast<std::size_t>(Style::Offending) + 1, "one entry per style");

constexpr std::string_view reset = "\x1b[0m";

}  // namespace

std::string paint(const cmdline::StyledText& text, Colour colour) {
  std::string out;
  for (const cmdline::Span& span : text) {
    const std::string_view start = colour == Colour::On ? style_starts.at(static_cast<std::size_t>(span.style)) : "";
    out += start;
    out += span.text;
    if (!start.empty()) out += reset;
  }
  return out;
}

}  // namespace vorn::app
