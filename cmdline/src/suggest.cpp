#include "suggest.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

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

constexpr double similar_enough = 0.7;

bool is_upper_ascii(char c) { return c >= 'A' && c <= 'Z'; }
bool is_lower_ascii(char c) { return c >= 'a' && c <= 'z'; }
char to_lower_ascii(char c) { return is_upper_ascii(c) ? static_cast<char>(c - 'A' + 'a') : c; }
char to_upper_ascii(char c) { return is_lower_ascii(c) ? static_cast<char>(c - 'a' + 'A') : c; }

// `text` with its ASCII capitals made small: `text` itself when it has none
// (as names mostly do), else a copy in `storage`.
std::string_view lowered(std::string_view text, std::string& storage) {
  if (std::ranges::none_of(text, is_upper_ascii)) return text;
  storage.assign(text);
  std::ranges::transform(storage, storage.begin(), to_lower_ascii);
  return storage;
}

// The characters `a` and `b` have in common when a single slip (a character
// added, left out or changed, or two neighbours swapped) turns one into the
// other; 0 when they are equal or further apart.
std::size_t shared_across_one_slip(std::string_view a, std::string_view b) {
  if (a.size() > b.size()) std::swap(a, b);
  if (b.size() - a.size() > 1) return 0;
  std::size_t i = 0;
  while (i < a.size() && a[i] == b[i]) ++i;
  if (a.size() < b.size()) return a.substr(i) == b.substr(i + 1) ? a.size() : 0;
  if (i == a.size()) return 0;
  if (a.substr(i + 1) == b.substr(i + 1)) return a.size() - 1;
  const bool swapped =
      i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] && a.substr(i + 2) == b.substr(i + 2);
  return swapped ? a.size() : 0;
}

// How likely a candidate is what a person meant, most likely first.
enum class Closeness : std::uint8_t { CaseOnly, OneSlip, Similar, Unlike };

}  // namespace

std::optional<std::string_view> closest_name(std::string_view word,
                                             std::span<const std::string_view> candidates) {
  std::string word_storage;
  std::string name_storage;
  const std::string_view typed = lowered(word, word_storage);
  std::optional<std::string_view> best;
  Closeness best_closeness = Closeness::Unlike;
  double best_score = 0.0;
  for (std::string_view candidate : candidates) {
    const std::string_view name = lowered(candidate, name_storage);
    Closeness closeness = Closeness::Similar;
    if (name == typed) {
      closeness = Closeness::CaseOnly;
    } else if (shared_across_one_slip(typed, name) >= 2) {
      closeness = Closeness::OneSlip;
    } else if (best_closeness < Closeness::Similar ||
               jaro_bound(typed.size(), name.size()) < std::max(similar_enough, best_score)) {
      // A long mistyped word cannot resemble a short name; the quadratic
      // comparison is skipped when even a perfect match could not win.
      continue;
    }
    const double score = jaro_similarity(typed, name);
    if (closeness == Closeness::Similar && score < similar_enough) continue;
    if (closeness < best_closeness || (closeness == best_closeness && score > best_score)) {
      best = candidate;
      best_closeness = closeness;
      best_score = score;
    }
  }
  return best;
}

std::optional<char> closest_short_name(char name, std::span<const char> candidates) {
  // The same letter in the other case; a character that is no letter has none.
  const char other = is_upper_ascii(name) ? to_lower_ascii(name) : to_upper_ascii(name);
  if (other == name || std::ranges::find(candidates, other) == candidates.end()) return std::nullopt;
  return other;
}

}  // namespace cmdline
