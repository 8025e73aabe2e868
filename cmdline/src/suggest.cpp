#include "suggest.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>

namespace cmdline {

double jaro_similarity(std::string_view a, std::string_view b) {
  if (a.empty() && b.empty()) return 1.0;
  if (a.empty() || b.empty()) return 0.0;
  const std::size_t longest = std::max(a.size(), b.size());
  const std::size_t window = longest / 2 > 0 ? longest / 2 - 1 : 0;

  // One match mark per byte of each text; those of names and typical words
  // fit on the stack.
  std::array<bool, 512> stack_marks;
  std::unique_ptr<bool[]> heap_marks;
  bool* a_matched = stack_marks.data();
  if (a.size() + b.size() <= stack_marks.size()) {
    std::fill_n(a_matched, a.size() + b.size(), false);
  } else {
    heap_marks = std::make_unique<bool[]>(a.size() + b.size());
    a_matched = heap_marks.get();
  }
  bool* const b_matched = a_matched + a.size();
  std::size_t matches = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::size_t from = i > window ? i - window : 0;
    const std::size_t to = std::min(b.size(), i + window + 1);
    for (std::size_t j = from; j < to; ++j) {
      if (b_matched[j] || a[i] != b[j]) continue;
      a_matched[i] = b_matched[j] = true;
      ++matches;
      break;
    }
  }
  if (matches == 0) return 0.0;

  // Matched characters compared in order; each out-of-place pair is half a transposition.
  std::size_t out_of_place = 0;
  std::size_t j = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!a_matched[i]) continue;
    while (!b_matched[j]) ++j;
    if (a[i] != b[j]) ++out_of_place;
    ++j;
  }
  const double m = static_cast<double>(matches);
  const double transpositions = static_cast<double>(out_of_place) / 2.0;
  return (m / static_cast<double>(a.size()) + m / static_cast<double>(b.size()) + (m - transpositions) / m) / 3.0;
}

namespace {

// The highest Jaro similarity two texts of these lengths can have: every
// character of the shorter one matched, none transposed.
double jaro_bound(std::size_t a, std::size_t b) {
  const auto [shorter, longer] = std::minmax(a, b);
  if (longer == 0) return 1.0;
  return (2.0 + static_cast<double>(shorter) / static_cast<double>(longer)) / 3.0;
}

}  // namespace

std::optional<std::string_view> closest_name(std::string_view word,
                                             std::span<const std::string_view> candidates) {
  std::optional<std::string_view> best;
  double best_score = 0.7;
  for (std::string_view candidate : candidates) {
    // A long mistyped word cannot resemble a short name; skip the quadratic
    // comparison when even a perfect match could not reach the threshold.
    if (jaro_bound(word.size(), candidate.size()) < best_score) continue;
    const double score = jaro_similarity(word, candidate);
    if (score > best_score || (!best && score >= best_score)) {
      best = candidate;
      best_score = score;
    }
  }
  return best;
}

}  // namespace cmdline
