#include "front_end_notes.hpp"

#include "shell_setup.hpp"

namespace vorn::gen {

std::vector<Note> environment_variables() {
  return {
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
      {"VORN_COMPLETE", complete_variable_meaning()},
  };
}

}  // namespace vorn::gen
