// The property completion keeps, for the seeded test and the fuzz target: at
// a command line that the parse accepts, or refuses only because something is
// still missing (or as a request for help), every word offered starts with
// the word at the cursor and, appended, leaves a line that the parse accepts
// or refuses only for those reasons or as a request for help or the version.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "vorn/cmdline/complete.hpp"
#include "vorn/cmdline/parse.hpp"

namespace vorn::test {

inline bool is_still_missing(cmdline::ErrorKind kind) {
  using enum cmdline::ErrorKind;
  return kind == ArgumentMissing || kind == MissingValue || kind == NoSubcommand || kind == HelpOnEmpty;
}

// Whether completion after `line` (argument zero first) is held to the property.
inline bool is_open_line(const cmdline::Command& root, const std::vector<std::string>& line) {
  const auto parsed = cmdline::parse(root, line);
  return parsed || is_still_missing(parsed.error().kind()) || parsed.error().kind() == cmdline::ErrorKind::HelpRequested;
}

// What is wrong with the words offered after `line` at a new word, at "-" and
// at "--"; empty when nothing is. Every offered name (a word not starting with
// '-') must also pass `name_allowed`.
inline std::vector<std::string> completion_faults(const cmdline::Command& root, const std::vector<std::string>& line,
                                                  const std::function<bool(std::string_view)>& name_allowed,
                                                  std::size_t* offered = nullptr) {
  std::vector<std::string> faults;
  const std::vector<std::string> words(line.begin() + 1, line.end());
  for (const std::string_view current : {"", "-", "--"}) {
    for (const cmdline::Candidate& candidate : cmdline::complete(root, words, current).candidates) {
      if (offered != nullptr) ++*offered;
      const std::string at = "at '" + std::string(current) + "', '" + candidate.text + "' ";
      if (!candidate.text.starts_with(current)) faults.push_back(at + "does not start with the word at the cursor");
      if (!candidate.text.starts_with('-') && !name_allowed(candidate.text)) faults.push_back(at + "is not to be offered");
      std::vector<std::string> longer = line;
      longer.push_back(candidate.text);
      const auto parsed = cmdline::parse(root, longer);
      if (parsed) continue;
      const cmdline::ErrorKind kind = parsed.error().kind();
      if (!is_still_missing(kind) && kind != cmdline::ErrorKind::HelpRequested &&
          kind != cmdline::ErrorKind::VersionRequested) {
        faults.push_back(at + "is refused: " + std::string(cmdline::to_string(kind)) + ": " + parsed.error().message());
      }
    }
  }
  return faults;
}

}  // namespace vorn::test
