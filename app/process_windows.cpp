// The process's arguments and output streams on Windows, where main()'s argv
// is in the ANSI code page and a console shows bytes in its own code page:
// both go through UTF-16 instead.
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <optional>

#include "vorn/cmdline/utf16.hpp"
#include "process.hpp"

namespace vorn::app {
namespace {

// Frees what CommandLineToArgvW allocated.
struct LocalFreeOnExit {
  LPWSTR* words;
  ~LocalFreeOnExit() { ::LocalFree(words); }
};

bool is_console(HANDLE handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode) != 0;
}

// Writes all of `units` to a console. Returns 0 or EIO.
int write_console(HANDLE console, std::wstring_view wide) {
  std::wstring_view rest(wide);
  while (!rest.empty()) {
    auto chunk = static_cast<DWORD>(std::min<std::size_t>(rest.size(), 1 << 14));
    // A surrogate pair split across two writes shows as two replacement glyphs.
    if (chunk < rest.size() && rest[chunk - 1] >= 0xD800 && rest[chunk - 1] <= 0xDBFF) --chunk;
    DWORD written = 0;
    if (::WriteConsoleW(console, rest.data(), chunk, &written, nullptr) == 0 || written == 0) return EIO;
    rest.remove_prefix(written);
  }
  return 0;
}

// The errno value of a failed write to `handle`. A reader that closed its end
// of a pipe is EPIPE, as on POSIX: Windows says "the pipe is being closed"
// (ERROR_NO_DATA), which the C runtime gives as EINVAL.
int write_error(HANDLE handle) {
  const int error = errno;
  const DWORD system_error = ::GetLastError();
  if (system_error == ERROR_NO_DATA || system_error == ERROR_BROKEN_PIPE) return EPIPE;
  if (error == EINVAL && ::GetFileType(handle) == FILE_TYPE_PIPE) return EPIPE;
  return error;
}

}  // namespace

void prepare_output_streams() {
  ::_setmode(_fileno(stdout), _O_BINARY);
  ::_setmode(_fileno(stderr), _O_BINARY);
}

std::vector<std::string> program_arguments(int argc, char** argv) {
  int count = 0;
  LPWSTR* words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (words == nullptr) return {argv, argv + argc};
  const LocalFreeOnExit free_words{words};
  std::vector<std::string> out;
  out.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) out.push_back(cmdline::utf8_from_wide(words[i]));
  return out;
}

int write_all(OutputStream stream, std::string_view text) {
  const HANDLE handle = ::GetStdHandle(stream == OutputStream::Out ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  if (is_console(handle)) {
    if (const std::optional<std::wstring> wide = cmdline::wide_from_utf8(text)) return write_console(handle, *wide);
  }
  // A file or pipe gets the bytes; so does a console, for text that is not UTF-8.
  const int fd = stream == OutputStream::Out ? 1 : 2;
  while (!text.empty()) {
    const auto chunk = static_cast<unsigned>(std::min<std::size_t>(text.size(), std::numeric_limits<int>::max()));
    const int written = ::_write(fd, text.data(), chunk);
    if (written < 0) return write_error(handle);
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace vorn::app
