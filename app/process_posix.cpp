// The process's arguments and output streams on POSIX.
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "process.hpp"

namespace vorn::app {

void prepare_output_streams() { std::signal(SIGPIPE, SIG_IGN); }

std::vector<std::string> program_arguments(int argc, char** argv) { return {argv, argv + argc}; }

int write_all(OutputStream stream, std::string_view text) {
  const int fd = stream == OutputStream::Out ? STDOUT_FILENO : STDERR_FILENO;
  while (!text.empty()) {
    // write may take fewer bytes than asked: of 10 bytes with 4 taken, the next round sends the
    // other 6.
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      // A signal came before any byte was taken, so the same text is tried again.
      if (errno == EINTR) continue;
      return errno;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace vorn::app
