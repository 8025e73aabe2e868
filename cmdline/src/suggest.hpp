// "Did you mean" suggestions for mistyped names.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace cmdline {

// Jaro similarity of two byte strings, from 0 (nothing shared) to 1 (equal).
double jaro_similarity(std::string_view a, std::string_view b);

// The candidate a person most likely meant by `word`, ASCII case aside: one
// that differs only in case; else one a single slip away (a character added,
// left out or changed, or two neighbours swapped) that still shares two
// characters with the word; else the most similar by Jaro similarity, if that
// is at least 0.7. Among equals, the most similar, then the earlier candidate.
std::optional<std::string_view> closest_name(std::string_view word, std::span<const std::string_view> candidates);

// The short switch name among `candidates` that `name` in the other case is;
// a short name has no other slip that is likely enough to suggest.
std::optional<char> closest_short_name(char name, std::span<const char> candidates);

}  // namespace cmdline
