// The failures of the vorn front end and of its document generator around the
// parse (output that cannot be written, a setting it does not know), as facts
// worded in one place, in the same form as the errors of a parse: user words
// escaped and marked Offending, names to type marked Literal. Shown as
// cmdline::error_line(program_message(facts)).
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "vorn/cmdline/style.hpp"

namespace vorn::app {
namespace facts {

// Standard output could not be written.
struct OutputNotWritten {
  std::string reason;  // as the system gives it: "Broken pipe"
  bool operator==(const OutputNotWritten&) const = default;
};

// A file could not be written.
struct FileNotWritten {
  std::string path;
  bool operator==(const FileNotWritten&) const = default;
};

// A parse that named no command where the program needs one.
struct NoCommandGiven {
  bool operator==(const NoCommandGiven&) const = default;
};

// A setting (an environment variable) whose value is none of those it may take.
struct UnknownSetting {
  std::string name;                  // "VORN_COMPLETE"
  std::vector<std::string> choices;  // "bash", "zsh", "fish"
  std::string value;
  bool operator==(const UnknownSetting&) const = default;
};

}  // namespace facts

using ProgramFacts =
    std::variant<facts::OutputNotWritten, facts::FileNotWritten, facts::NoCommandGiven, facts::UnknownSetting>;

// The failure in words ("cannot write to standard output: Broken pipe").
cmdline::StyledText program_message(const ProgramFacts& facts);

}  // namespace vorn::app
