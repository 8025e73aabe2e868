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

// The widest lines laid out without being told a width: help and errors that
// go to a pipe or a file, and the cap on a terminal's own width. Lines of
// prose much wider than this are hard to read and a pager breaks them
// anywhere.
inline constexpr std::size_t widest_layout = 100;

// What the platform says of a stream.
struct StreamFacts {
  bool is_terminal = false;
  std::size_t terminal_width = 0;  // columns; 0 when unknown
  // Whether the terminal shows ANSI escape sequences as styles rather than
  // printing them (a Windows console that cannot take them does not).
  bool shows_escapes = true;
  // Whether the platform itself knows that it does (a Windows console put in
  // virtual terminal mode), so that TERM need not say so.
  bool escapes_known = false;
};

// The environment variables that bear on presentation, none when unset.
struct PresentationEnvironment {
  std::optional<std::string> columns = {};         // COLUMNS
  std::optional<std::string> term = {};            // TERM
  std::optional<std::string> no_color = {};        // NO_COLOR
  std::optional<std::string> clicolor_force = {};  // CLICOLOR_FORCE
  std::optional<std::string> clicolor = {};        // CLICOLOR
};

// The width of the lines: COLUMNS when it is a positive whole number (as the
// user set it, however wide); else the terminal's width, at most
// widest_layout, when the stream is a terminal that knows its width; else
// (a pipe, a file) widest_layout.
std::size_t choose_width(const StreamFacts& stream, const PresentationEnvironment& environment);

// Whether to colour, by the first rule that applies:
//   NO_COLOR set and not empty: off;
//   CLICOLOR_FORCE set to anything but "0": on;
//   CLICOLOR set to "0": off;
//   the stream is not a terminal, or a console that cannot show escape
//   sequences: off;
//   TERM is "dumb", or unset or empty (where the platform does not know by
//   itself that the terminal shows escape sequences): off;
//   otherwise on.
Colour choose_colour(const StreamFacts& stream, const PresentationEnvironment& environment);

// The width and colour for a stream of which `stream` is said.
Presentation choose_presentation(const StreamFacts& stream, const PresentationEnvironment& environment);

// The presentation for `stream` in this process's environment, from what the
// platform says of that stream alone: help on standard output is laid out for
// standard output whatever standard error is, and the reverse.
Presentation presentation_for(OutputStream stream);

// Whether `stream` is a terminal, its width and whether it shows escape
// sequences. One form per platform (terminal_posix.cpp, terminal_windows.cpp).
StreamFacts stream_facts(OutputStream stream);

}  // namespace vorn::app
