/*
 * Filters environment entries by name, then appends the caller's own.
 */
#include "child_environment.hpp"

#include <algorithm>
#include <string_view>

namespace vorn::test {

std::vector<std::string> child_environment(const std::vector<std::string>& current,
                                           const std::vector<std::string>& extra) {
  // With '=' in the prefix, "TERM=" drops TERM=xterm but keeps TERMINFO=x.
  constexpr std::string_view presentation[] = {"COLUMNS=", "TERM=", "NO_COLOR=", "CLICOLOR_FORCE="};
  std::vector<std::string> out;
  for (const std::string& entry : current) {
    if (std::ranges::none_of(presentation, [&](std::string_view name) { return entry.starts_with(name); })) {
      out.push_back(entry);
    }
  }
  // Appended unfiltered, so a test can still set COLUMNS=20.
  out.insert(out.end(), extra.begin(), extra.end());
  return out;
}

}  // namespace vorn::test
