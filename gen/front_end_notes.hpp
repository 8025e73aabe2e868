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
    {"COLUMNS",
     "The width at which help and errors are laid out, taken as given when it is a positive number. Otherwise "
     "the terminal's width, at most 100 columns, when the stream is a terminal, and 100 columns when it is a "
     "pipe or a file."},
    {"TERM", "Help and errors are coloured only on a terminal whose TERM is set and not dumb."},
    {"NO_COLOR", "When set and not empty, help and errors are never coloured; this wins over every other variable."},
    {"CLICOLOR", "When 0, help and errors are not coloured, unless CLICOLOR_FORCE is set and not 0."},
    {"CLICOLOR_FORCE",
     "When set and not 0, help and errors are coloured even when the stream is not a terminal or TERM is unset "
     "or dumb."},
    {"VORN_COMPLETE",
     "Set to bash, zsh or fish, with no other word on the command line, vorn prints that shell's completion "
     "script, to be sourced: source <(VORN_COMPLETE=bash vorn) in bash, source <(VORN_COMPLETE=zsh vorn) after "
     "compinit in zsh, VORN_COMPLETE=fish vorn | source in fish. The script sets it in turn when it asks vorn "
     "to complete a command line."},
};

}  // namespace vorn::gen
