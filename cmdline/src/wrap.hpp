// Filling styled text into lines of a given width.
#pragma once

#include <cstddef>

#include "vorn/cmdline/style.hpp"

namespace cmdline::detail {

// Where wrapped text stands and where its lines go.
struct Margins {
  std::size_t column = 0;  // where `out` stands on its current line
  std::size_t indent = 0;  // where each line after a break starts
  std::size_t width = 0;   // the last column a line may reach; 0: lines are never broken
};

// Appends `text` to `out`. With a width, a line is broken before a word that
// would pass it, and goes on `indent` columns in; a newline in the text breaks
// the line the same way. Words are runs of characters between spaces, never
// split or changed: a word wider than the line has a line of its own, and an
// Offending span (a user's word) is one word, spaces and all. The first word
// stays on the current line. Spaces that begin a line of the text are kept as
// indentation; spaces at a break and after the last word are dropped. Without
// a width `text` is appended as it is. Returns the column where `out` ends.
std::size_t wrap(StyledText& out, const StyledText& text, Margins margins);

// Appends `line`, which begins with a one-word label span ("Usage:",
// "error:"), at the start of a line of `out`; lines after a break go on under
// the first word after the label.
void wrap_labelled(StyledText& out, const StyledText& line, std::size_t width);

// The columns `text` takes on one line.
std::size_t columns(const StyledText& text);

// Appends `count` spaces in the Plain style.
void append_spaces(StyledText& out, std::size_t count);

}  // namespace cmdline::detail
