// Running a program as a child process and collecting what it showed.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorn::test {

// How standard output of the child is set up.
enum class StdoutSetup {
  Pipe,        // captured
  Closed,      // no descriptor 1 (no standard output handle) at all
  Full,        // every write fails: /dev/full (ENOSPC) on POSIX, the null device opened for reading on Windows
  BrokenPipe,  // a pipe whose reading end is already closed
};

struct Outcome {
  // The exit status; on POSIX 128 + the signal number when a signal ended the child.
  int status = -1;
  std::string out;
  std::string err;
};

// Whether this platform's command line can carry `argv`: on POSIX any bytes;
// on Windows, whose command line is UTF-16 text, only UTF-8 words, with no
// double quote in argument zero.
bool command_line_can_carry(const std::vector<std::string>& argv);

// Runs `program` with exactly the argument vector `argv` (argument zero
// included; an empty `argv` starts it with no argument at all, which Windows
// reads as the program's own path) and an empty standard input. The child
// gets this process's environment without the variables that change how text
// is presented (COLUMNS, TERM, NO_COLOR, CLICOLOR_FORCE), plus `environment`
// ("NAME=value" each). Returns none when the child could not be started or
// the command line cannot carry `argv`.
std::optional<Outcome> run_program(const std::string& program, const std::vector<std::string>& argv,
                                   StdoutSetup stdout_setup = StdoutSetup::Pipe,
                                   const std::vector<std::string>& environment = {});

#if !defined(_WIN32)
// Reads `out_fd` and `err_fd` (-1: none) into `out` and `err` until each is
// at its end (end of file, or an error such as a terminal's EIO once its
// last writer is gone), so that neither can fill up and block the writer.
void drain(int out_fd, std::string& out, int err_fd, std::string& err);
#endif

}  // namespace vorn::test
