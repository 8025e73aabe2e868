// How the front end presents text on each of its output streams: the width
// it wraps at and whether it colours. The decision is made here, from what
// the platform says of the stream and from the environment.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace vorn::app {

enum class OutputStream : std::uint8_t { Out, Err };

enum class Colour : std::uint8_t { Off, On };

struct Presentation {
  std::size_t width = 0;  // 0: no wrapping
  Colour colour = Colour::Off;
};

// What the platform says of a stream.
struct StreamFacts {
  bool is_terminal = false;
  std::size_t terminal_width = 0;  // columns; 0 when unknown
  // Whether the terminal shows ANSI escape sequences as styles rather than
  // printing them (a Windows console that cannot take them does not).
  bool shows_escapes = true;
};

// The environment variables that bear on presentation, none when unset.
struct PresentationEnvironment {
  std::optional<std::string> columns = {};         // COLUMNS
  std::optional<std::string> term = {};            // TERM
  std::optional<std::string> no_color = {};        // NO_COLOR
  std::optional<std::string> clicolor_force = {};  // CLICOLOR_FORCE
};

// Width: COLUMNS when it is a positive whole number, else the terminal's
// width when the stream is a terminal, else no wrapping. Colour: off when
// NO_COLOR is set and not empty; else on when CLICOLOR_FORCE is set to
// anything but "0"; else on exactly when the stream is a terminal that shows
// escape sequences and TERM is not "dumb".
Presentation choose_presentation(const StreamFacts& stream, const PresentationEnvironment& environment);

// The presentation for `stream` in this process's environment.
Presentation presentation_for(OutputStream stream);

// Whether `stream` is a terminal, its width and whether it shows escape
// sequences. One form per platform (terminal_posix.cpp, terminal_windows.cpp).
StreamFacts stream_facts(OutputStream stream);

}  // namespace vorn::app
