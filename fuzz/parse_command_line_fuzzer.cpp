// Fuzz target over parse_command_line: the input bytes become the words after
// argument zero "vorn", and every result is checked against the invariants
// any caller relies on; completion after those words keeps its property
// (tests/support/completion_property.hpp). Built with libFuzzer under clang, and with the replay
// main under any compiler so that the saved inputs run in every test run.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "completion_property.hpp"
#include "vorn/cli.hpp"
#include "vorn/grammar.hpp"

namespace {


// Stops the run with a message; unlike assert it stays active in release
// builds, where the replay runs.
[[noreturn]] void violated(const char* invariant, std::string_view detail) {
  std::fprintf(stderr, "invariant violated: %s\n%.*s\n", invariant, static_cast<int>(std::min<std::size_t>(detail.size(), 4096)),
               detail.data());
  std::abort();
}

// Each NUL ends a word; a last piece without NUL is a word when not empty, so
// that every argument vector (an empty word included) has an encoding.
std::vector<std::string> words_of(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words{"vorn"};
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find('\0', start);
    if (end == std::string_view::npos) {
      words.emplace_back(bytes.substr(start));
      break;
    }
    words.emplace_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// The runs of characters between spaces and line breaks.
std::vector<std::string_view> words_in(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  while ((start = text.find_first_not_of(" \n", start)) != std::string_view::npos) {
    const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
    words.push_back(text.substr(start, end - start));
    start = end;
  }
  return words;
}

void check_cli(const vorn::cli::Cli& cli) {
  if (!cli.command) violated("a successful parse holds a command", "");
  const std::string rendering = vorn::cli::debug_string(*cli.command);
  if (rendering.empty()) violated("the debug rendering is not empty", "");
  if (rendering.find('\n') != std::string::npos) violated("the debug rendering is one line", rendering);
}

void check_error(const vorn::cli::ParseError& error) {
  const std::string_view name = vorn::cli::to_string(error.kind());
  // to_string names every enumerator (the compiler checks the switch); only a
  // value outside the enum comes back as "Unknown".
  if (name == "Unknown") violated("the error kind is a known one", name);
  const std::string unwrapped = error.render();
  if (unwrapped.empty()) violated("the rendered error is not empty", name);
  // A narrow width moves line breaks only: the words stay the same, in order.
  // The width is widened where an echoed word could be too long for it: at a
  // width, a word wider than two lines is cut to its ends on purpose, and no
  // echoed word (spaces and all) is wider than the whole message's bytes. The
  // narrow rendering still runs, for its own faults.
  (void)error.render(17);
  const std::string wrapped = error.render(std::max<std::size_t>(17, unwrapped.size() / 2 + 1));
  if (words_in(wrapped) != words_in(unwrapped)) violated("wrapping keeps every word", wrapped);
}

// The names completion may offer somewhere: visible subcommands and `help`,
// never a name that is only hidden or an alias. (Which command a name belongs
// to is the seeded test's business.)
class OfferableNames {
 public:
  explicit OfferableNames(const cmdline::Command& root) { add(root); }
  bool contains(std::string_view name) const {
    return name == "help" || (visible_.contains(std::string(name)) && !aliases_.contains(std::string(name)));
  }

 private:
  void add(const cmdline::Command& command) {
    for (const cmdline::Command& sub : command.subcommands()) {
      if (!sub.is_hidden()) visible_.emplace(sub.name());
      for (std::string_view alias : sub.aliases()) aliases_.emplace(alias);
      add(sub);
    }
  }
  std::unordered_set<std::string> visible_;
  std::unordered_set<std::string> aliases_;
};

void check_completion(const std::vector<std::string>& line) {
  static const cmdline::Definition definition = vorn::cli::build_command();
  static const OfferableNames names(definition.root());
  if (!vorn::test::is_open_line(definition.root(), line)) return;
  const auto faults = vorn::test::completion_faults(definition.root(), line,
                                                    [](std::string_view name) { return names.contains(name); });
  if (!faults.empty()) violated("completion offers only what the parse takes", faults.front());
}

}  // namespace

// Parses the words encoded in `data` and checks the result; returns 0 or stops the process.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> line = words_of(data, size);
  const auto result = vorn::cli::parse_command_line(line);
  if (result.has_value()) {
    check_cli(*result);
  } else {
    check_error(result.error());
  }
  check_completion(line);
  return 0;
}
