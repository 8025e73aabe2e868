// Looks into a Matches that its interface does not offer, for the parser's
// own tests.
#pragma once

#include <string_view>

#include "vorn/cmdline/matches.hpp"

namespace cmdline::detail {

struct MatchesProbe {
  // Whether `id` received at least one value (given or defaulted).
  static bool contains(const Matches& matches, std::string_view id) {
    for (const Matches::Entry& entry : matches.entries_) {
      if (entry.id == id) return !entry.values.empty();
    }
    return false;
  }
};

}  // namespace cmdline::detail
