// Fuzz target over to_args: the input bytes choose a command value (its
// variant, every field, and the bytes of every text and path), and the result
// is checked both ways: a value that a command line can carry comes back
// from parse_command_line equal to itself; any other is refused with BadText
// or BadValue. Built with libFuzzer under clang, and with the replay main
// under any compiler so that the saved inputs run in every test run.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "vorn/cmdline/utf8.hpp"
#include "command_values.hpp"
#include "joined.hpp"
#include "vorn/cli.hpp"

namespace {

// Stops the run with a message; unlike assert it stays active in release
// builds, where the replay runs.
[[noreturn]] void violated(const char* invariant, std::string_view detail) {
  std::fprintf(stderr, "invariant violated: %s\n%.*s\n", invariant,
               static_cast<int>(std::min<std::size_t>(detail.size(), 4096)), detail.data());
  std::abort();
}

// Choices read from the input, zeros once it is used up. Texts and paths are
// raw bytes, so the input may hand out values no command line carries; the
// source notes when it does.
class InputChoices {
 public:
  explicit InputChoices(std::string_view input) : input_(input) {}

  std::size_t pick(std::size_t n) { return byte() % n; }

  std::uint64_t number() {
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value = value << 8 | byte();
    return value;
  }

  // A length byte, then that many bytes.
  std::string text() {
    std::string bytes = take(byte());
    if (has_nul(bytes) || !cmdline::is_valid_utf8(bytes)) uncarriable_ = true;
    return bytes;
  }

  std::filesystem::path path() {
    std::string bytes = take(byte());
    if (bytes.empty() || has_nul(bytes)) uncarriable_ = true;
    return bytes;
  }

  // Whether some text or path handed out cannot be a process argument.
  bool handed_out_uncarriable() const { return uncarriable_; }

 private:
  static bool has_nul(std::string_view bytes) { return bytes.find('\0') != std::string_view::npos; }

  unsigned byte() {
    if (input_.empty()) return 0;
    const auto value = static_cast<unsigned char>(input_.front());
    input_.remove_prefix(1);
    return value;
  }

  std::string take(std::size_t n) {
    const std::string_view piece = input_.substr(0, n);
    input_.remove_prefix(piece.size());
    return std::string(piece);
  }

  std::string_view input_;
  bool uncarriable_ = false;
};

}  // namespace

// Makes a command from `data`, writes it and parses it back; returns 0 or stops the process.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InputChoices choices(std::string_view(reinterpret_cast<const char*>(data), size));
  const vorn::cli::Commands command = command_values::make_variant<vorn::cli::Commands>(choices);
  const std::string rendering = vorn::cli::debug_string(command);

  const auto args = vorn::cli::to_args(command);
  if (!args) {
    if (!choices.handed_out_uncarriable()) violated("a value a command line can carry is written", rendering);
    const auto kind = args.error().kind();
    if (kind != vorn::cli::ErrorKind::BadText && kind != vorn::cli::ErrorKind::BadValue) {
      violated("a value is refused with BadText or BadValue", rendering + "\n" + args.error().message());
    }
    return 0;
  }
  if (choices.handed_out_uncarriable()) violated("a value no command line can carry is refused", rendering);
  const auto parsed = vorn::cli::parse_command_line(*args);
  if (!parsed) violated("the written vector parses", rendering + "\n" + vorn::test::joined(*args) + "\n" + parsed.error().message());
  if (parsed->command != command) {
    violated("the written vector parses to the value",
             rendering + "\n" + vorn::test::joined(*args) + "\n" + (parsed->command ? vorn::cli::debug_string(*parsed->command) : "none"));
  }
  return 0;
}
