// What the front end takes from its process and gives back to it: the
// arguments, as UTF-8, and the bytes of its output streams. One form per
// platform (process_posix.cpp, process_windows.cpp).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "terminal.hpp"

namespace vorn::app {

// Readies the output streams for bytes: on POSIX a reader that went away
// shows up as a failed write instead of ending the process by a signal; on
// Windows no newline is translated.
void prepare_output_streams();

// The program's arguments, argument zero first. POSIX: `argv` as it is.
// Windows: the wide command line in UTF-8 (an unpaired surrogate in the
// three bytes its value takes), never the ANSI code page.
std::vector<std::string> program_arguments(int argc, char** argv);

// Writes all of `text` (UTF-8) to `stream`; a Windows console gets it as
// UTF-16. Returns 0, or the errno value of the failure.
int write_all(OutputStream stream, std::string_view text);

}  // namespace vorn::app
