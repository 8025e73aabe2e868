// What a Windows console says of an output stream. Colour needs the console
// to interpret escape sequences (virtual terminal processing), which is
// turned on here; a console that refuses it gets plain text.
#include <windows.h>

#include "terminal.hpp"

namespace vorn::app {

StreamFacts stream_facts(OutputStream stream) {
  const HANDLE handle = ::GetStdHandle(stream == OutputStream::Out ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  StreamFacts facts;
  DWORD mode = 0;
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE || ::GetConsoleMode(handle, &mode) == 0) return facts;
  facts.is_terminal = true;
  // The visible window's width: the buffer can be wider and scroll sideways.
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (::GetConsoleScreenBufferInfo(handle, &info) != 0 && info.srWindow.Right >= info.srWindow.Left) {
    facts.terminal_width = static_cast<std::size_t>(info.srWindow.Right - info.srWindow.Left + 1);
  }
  facts.shows_escapes = (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0 ||
                        ::SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
  return facts;
}

}  // namespace vorn::app
