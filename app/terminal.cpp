/*
 * Settles line width and colour for an output stream. presentation_for gathers the platform's
 * facts and the environment, then hands both to choose_presentation; the choose functions read
 * nothing but their arguments, so the same inputs give the same answer.
 */
#include "terminal.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string_view>

namespace vorn::app {
namespace {

// A positive whole number in decimal digits, nothing else; none otherwise.
std::optional<std::size_t> positive_number(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  std::size_t value = 0;
  const char* end = text->data() + text->size();
  const auto [stop, error] = std::from_chars(text->data(), end, value);
  // "80x" stops before the end, "-5" and "+5" do not parse, and a number too big for size_t
  // reports an error; all count as no number.
  if (error != std::errc{} || stop != end || value == 0) return std::nullopt;
  return value;
}

// Keeps a variable set to nothing (an empty string) apart from an unset one, which choose_colour
// relies on.
std::optional<std::string> variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

PresentationEnvironment presentation_environment() {
  // Filled by position, so the order must match the members of PresentationEnvironment.
  return {variable("COLUMNS"), variable("TERM"), variable("NO_COLOR"), variable("CLICOLOR_FORCE"),
          variable("CLICOLOR")};
}

}  // namespace

std::size_t choose_width(const StreamFacts& stream, const PresentationEnvironment& environment) {
  if (const auto columns = positive_number(environment.columns)) return *columns;
  if (stream.is_terminal && stream.terminal_width > 0) return std::min(stream.terminal_width, widest_layout);
  return widest_layout;
}

Colour choose_colour(const StreamFacts& stream, const PresentationEnvironment& environment) {
  if (environment.no_color && !environment.no_color->empty()) return Colour::Off;
  // An empty CLICOLOR_FORCE also turns colour on, even into a pipe, since this precedes the
  // terminal test.
  if (environment.clicolor_force && *environment.clicolor_force != "0") return Colour::On;
  // An unset optional never equals "0", so no separate check is needed.
  if (environment.clicolor == "0") return Colour::Off;
  if (!stream.is_terminal || !stream.shows_escapes) return Colour::Off;
  if (environment.term == "dumb") return Colour::Off;
  const bool term_unknown = !environment.term || environment.term->empty();
  if (term_unknown && !stream.escapes_known) return Colour::Off;
  return Colour::On;
}

Presentation choose_presentation(const StreamFacts& stream, const PresentationEnvironment& environment) {
  return {choose_width(stream, environment), choose_colour(stream, environment)};
}

Presentation presentation_for(OutputStream stream) {
  return choose_presentation(stream_facts(stream), presentation_environment());
}

}  // namespace vorn::app
