// Running a child process with CreateProcessW. The argument vector and the
// environment go as UTF-16, so only UTF-8 words can be given; standard
// output and error are pipes, each read to its end on a thread of its own.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "child_environment.hpp"
#include "vorn/cmdline/utf16.hpp"
#include "run_program.hpp"

namespace vorn::test {
namespace {

// Closes a handle when it goes out of scope.
class Handle {
 public:
  Handle() = default;
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { reset(); }
  HANDLE get() const { return handle_; }
  void reset(HANDLE handle = nullptr) {
    if (handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
    handle_ = handle;
  }

 private:
  HANDLE handle_ = nullptr;
};

// A word after argument zero, quoted so that the child's command-line parser
// (CommandLineToArgvW) reads it back unchanged: backslashes double only
// before a quote, which is escaped.
std::wstring quoted(const std::wstring& word) {
  if (!word.empty() && word.find_first_of(L" \t\n\v\"") == std::wstring::npos) return word;
  std::wstring out = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : word) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    out += c;
  }
  out.append(backslashes * 2, L'\\');
  return out + L'"';
}

// The command line of `argv`. Argument zero is read up to its closing quote,
// with no escapes, so it cannot hold a quote.
std::optional<std::wstring> command_line(const std::vector<std::string>& argv) {
  std::wstring line;
  for (std::size_t i = 0; i < argv.size(); ++i) {
    const std::optional<std::wstring> word = cmdline::wide_from_utf8(argv[i]);
    if (!word) return std::nullopt;
    if (i == 0) {
      if (word->find(L'"') != std::wstring::npos) return std::nullopt;
      line += L'"' + *word + L'"';
    } else {
      line += L' ' + quoted(*word);
    }
  }
  return line;
}

std::vector<std::string> current_environment() {
  std::vector<std::string> out;
  wchar_t* block = ::GetEnvironmentStringsW();
  if (block == nullptr) return out;
  for (const wchar_t* entry = block; *entry != L'\0';) {
    const std::wstring_view text(entry);
    out.push_back(cmdline::utf8_from_wide(text));
    entry += text.size() + 1;
  }
  ::FreeEnvironmentStringsW(block);
  return out;
}

// "NAME=value" entries as an environment block: each ends in a NUL, and one
// more ends the block.
std::optional<std::wstring> environment_block(const std::vector<std::string>& entries) {
  std::wstring block;
  for (const std::string& entry : entries) {
    const std::optional<std::wstring> text = cmdline::wide_from_utf8(entry);
    if (!text) return std::nullopt;
    block += *text;
    block += L'\0';
  }
  block += L'\0';
  return block;
}

bool make_pipe(Handle& read_end, Handle& write_end) {
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE read_handle = nullptr;
  HANDLE write_handle = nullptr;
  if (::CreatePipe(&read_handle, &write_handle, &inherited, 0) == 0) return false;
  read_end.reset(read_handle);
  write_end.reset(write_handle);
  return ::SetHandleInformation(read_handle, HANDLE_FLAG_INHERIT, 0) != 0;
}

// The null device, inherited by the child, opened with `access`.
HANDLE null_device(DWORD access) {
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return ::CreateFileW(L"NUL", access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited, OPEN_EXISTING, 0, nullptr);
}

void read_to_end(HANDLE pipe, std::string& out) {
  char buffer[4096];
  DWORD read = 0;
  while (::ReadFile(pipe, buffer, sizeof buffer, &read, nullptr) != 0 && read > 0) out.append(buffer, read);
}

}  // namespace

bool command_line_can_carry(const std::vector<std::string>& argv) { return command_line(argv).has_value(); }

std::optional<Outcome> run_program(const std::string& program, const std::vector<std::string>& argv,
                                   StdoutSetup stdout_setup, const std::vector<std::string>& environment) {
  const std::optional<std::wstring> application = cmdline::wide_from_utf8(program);
  std::optional<std::wstring> line = command_line(argv);
  std::optional<std::wstring> block = environment_block(child_environment(current_environment(), environment));
  if (!application || !line || !block) return std::nullopt;

  Handle input, out_read, out_write, err_read, err_write;
  input.reset(null_device(GENERIC_READ));
  if (!make_pipe(err_read, err_write)) return std::nullopt;
  switch (stdout_setup) {
    case StdoutSetup::Pipe:
    case StdoutSetup::BrokenPipe:
      if (!make_pipe(out_read, out_write)) return std::nullopt;
      if (stdout_setup == StdoutSetup::BrokenPipe) out_read.reset();
      break;
    case StdoutSetup::Closed:
      break;
    case StdoutSetup::Full:
      out_write.reset(null_device(GENERIC_READ));
      break;
  }

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input.get();
  startup.hStdOutput = out_write.get();
  startup.hStdError = err_write.get();
  PROCESS_INFORMATION process{};
  if (::CreateProcessW(application->c_str(), line->data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                       block->data(), nullptr, &startup, &process) == 0) {
    return std::nullopt;
  }
  Handle child, child_thread;
  child.reset(process.hProcess);
  child_thread.reset(process.hThread);
  input.reset();
  out_write.reset();
  err_write.reset();

  Outcome outcome;
  std::thread err_reader(read_to_end, err_read.get(), std::ref(outcome.err));
  if (out_read.get() != nullptr) read_to_end(out_read.get(), outcome.out);
  err_reader.join();

  DWORD code = 0;
  if (::WaitForSingleObject(child.get(), INFINITE) != WAIT_OBJECT_0 || ::GetExitCodeProcess(child.get(), &code) == 0) {
    return std::nullopt;
  }
  outcome.status = static_cast<int>(code);
  return outcome;
}

}  // namespace vorn::test
