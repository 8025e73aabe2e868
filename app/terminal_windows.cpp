// What a Windows console says of an output stream. Colour needs the console
// to interpret escape sequences (virtual terminal processing), which is
// turned on here until the program ends; a console that refuses it gets plain
// text.
#include <windows.h>

#include <iterator>

#include "terminal.hpp"

namespace vorn::app {
namespace {

// The console modes vorn changed, put back as it found them when the program
// ends: the console is shared with the shell that started vorn.
class ModesToRestore {
 public:
  void remember(HANDLE console, DWORD mode) {
    if (count_ < std::size(saved_)) saved_[count_++] = {console, mode};
  }
  ~ModesToRestore() {
    while (count_ > 0) {
      --count_;
      ::SetConsoleMode(saved_[count_].console, saved_[count_].mode);
    }
  }

 private:
  struct Saved {
    HANDLE console;
    DWORD mode;
  };
  Saved saved_[2]{};
  std::size_t count_ = 0;
};

bool enable_escapes(HANDLE console, DWORD mode) {
  if ((mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0) return true;
  if (::SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) == 0) return false;
  static ModesToRestore modes;
  modes.remember(console, mode);
  return true;
}

}  // namespace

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
  facts.shows_escapes = enable_escapes(handle, mode);
  facts.escapes_known = facts.shows_escapes;
  return facts;
}

}  // namespace vorn::app
