// How vorn ends: each exit status and what it means, read by the program and
// by its man page.
#pragma once

#include <string_view>

namespace vorn::app {

enum class ExitStatus : int {
  Ok = 0,
  OutputFailed = 1,
  Refused = 2,
};

struct ExitStatusMeaning {
  ExitStatus status;
  std::string_view meaning;
};

inline constexpr ExitStatusMeaning exit_statuses[] = {
    {ExitStatus::Ok, "The command line was accepted, or help or the version was asked for and shown."},
    {ExitStatus::OutputFailed, "The output could not be written."},
    {ExitStatus::Refused, "The command line was refused, an empty command line included."},
};

// The status as the process returns it.
constexpr int exit_code(ExitStatus status) { return static_cast<int>(status); }

}  // namespace vorn::app
