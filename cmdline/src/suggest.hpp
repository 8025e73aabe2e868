// "Did you mean" suggestions for mistyped names.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace cmdline {

// Jaro similarity of two byte strings, from 0 (nothing shared) to 1 (equal).
double jaro_similarity(std::string_view a, std::string_view b);

// The candidate most similar to `word`, if its similarity is at least 0.7.
// Ties go to the earlier candidate.
std::optional<std::string_view> closest_name(std::string_view word, std::span<const std::string_view> candidates);

}  // namespace cmdline
