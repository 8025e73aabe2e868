// User words too long to echo whole in an error laid out at a width: shown
// as their start and end around an ellipsis, followed by their size.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "vorn/cmdline/error.hpp"

namespace cmdline::detail {

// The facts of an error with every user word that would take more than two
// lines of `width` columns cut to its start and end around "…", so that the
// quoted word fits in part of one line; with a width of 0, the facts as they
// are.
class ShortenedFacts {
 public:
  ShortenedFacts(const ErrorFacts& facts, std::size_t width);

  const ErrorFacts& facts() const { return facts_; }

  // `words`, made from facts(), with " (N bytes)" after each quoted word
  // that was cut: the size of the whole word.
  StyledText with_sizes(StyledText words) const;

 private:
  struct Cut {
    std::string shown;  // the cut word as a message shows it
    std::size_t bytes;  // the size of the whole word
  };

  ErrorFacts facts_;
  std::vector<Cut> cuts_;
};

}  // namespace cmdline::detail
