// What the `vorn` front end does around the grammar: the environment
// variables it reads, as the root man page documents them (its exit statuses
// are in app/exit_status.hpp).
#pragma once

#include <string_view>

namespace vorn::gen {

struct Note {
  std::string_view term;
  std::string_view text;
};

inline constexpr Note environment_variables[] = {
    {"NO_COLOR", "When set and not empty, help and errors are never coloured; this wins over everything else."},
    {"CLICOLOR_FORCE",
     "When set to anything but 0, help and errors are coloured even when the stream is not a terminal or "
     "TERM is dumb."},
    {"COLUMNS",
     "When a positive number, the width at which help and errors are wrapped; otherwise the terminal's width "
     "when the stream is a terminal, else no wrapping."},
    {"VORN_COMPLETE",
     "Set to bash, zsh or fish by the installed completion scripts, which then run vorn with "
     "--complete-request as the first word: vorn answers a completion request for the words that follow, in "
     "that shell's format, instead of running. Not for use by hand."},
};

}  // namespace vorn::gen
