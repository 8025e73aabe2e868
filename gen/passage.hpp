// Document text that mixes running text with lines to show whole.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vorn::gen {

// A part of a passage, each on a line of its own: running text, which a
// document fills and may break at any space, or a line shown whole and as
// it is, set apart (a command to type, or what a command prints).
struct TextPart {
  enum class Kind : unsigned char { Running, Literal };
  Kind kind;
  std::string text;
};

using Passage = std::vector<TextPart>;

inline TextPart running(std::string text) { return {TextPart::Kind::Running, std::move(text)}; }
inline TextPart literal(std::string text) { return {TextPart::Kind::Literal, std::move(text)}; }

}  // namespace vorn::gen
