#include "terminal.hpp"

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
  if (error != std::errc{} || stop != end || value == 0) return std::nullopt;
  return value;
}

std::optional<std::string> variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

}  // namespace

Presentation choose_presentation(const StreamFacts& stream, const PresentationEnvironment& environment) {
  Presentation out;
  if (const auto columns = positive_number(environment.columns)) {
    out.width = *columns;
  } else if (stream.is_terminal) {
    out.width = stream.terminal_width;
  }

  const bool no_color = environment.no_color && !environment.no_color->empty();
  const bool forced = environment.clicolor_force && *environment.clicolor_force != "0";
  const bool capable = stream.is_terminal && stream.shows_escapes && environment.term != "dumb";
  out.colour = !no_color && (forced || capable) ? Colour::On : Colour::Off;
  return out;
}

Presentation presentation_for(OutputStream stream) {
  const PresentationEnvironment environment{variable("COLUMNS"), variable("TERM"), variable("NO_COLOR"),
                                            variable("CLICOLOR_FORCE")};
  return choose_presentation(stream_facts(stream), environment);
}

}  // namespace vorn::app
