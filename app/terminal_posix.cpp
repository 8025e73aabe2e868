// What a POSIX system says of an output stream.
#include <sys/ioctl.h>
#include <unistd.h>

#include "terminal.hpp"

namespace vorn::app {

StreamFacts stream_facts(OutputStream stream) {
  const int fd = stream == OutputStream::Out ? STDOUT_FILENO : STDERR_FILENO;
  StreamFacts facts;
  facts.is_terminal = ::isatty(fd) == 1;
  winsize size{};
  if (facts.is_terminal && ::ioctl(fd, TIOCGWINSZ, &size) == 0) facts.terminal_width = size.ws_col;
  return facts;
}

}  // namespace vorn::app
