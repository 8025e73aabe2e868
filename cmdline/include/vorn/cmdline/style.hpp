// Styled text: what help and error texts are made of before they are shown.
// The renderers mark each piece of text with its role; whoever writes it out
// decides what a role looks like (bold, a colour, or nothing at all).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vorn/cmdline/export.hpp"

namespace cmdline {

// The role of a piece of text.
enum class Style : std::uint8_t {
  Plain,       // ordinary text
  Heading,     // "Usage:", "Commands:", "Arguments:", "Options:"
  Literal,     // what the user types as it stands: command and switch names
  Error,       // the "error:" label
  Tip,         // the "tip:" label
  Suggestion,  // a name or form that would work, offered by a tip
  Offending,   // the user's word that an error is about
};

struct Span {
  Style style = Style::Plain;
  std::string text;

  bool operator==(const Span&) const = default;
};

// Text as a sequence of spans; line breaks are in Plain spans.
using StyledText = std::vector<Span>;

// Appends `text` in `style`, joining it to the last span when that has the
// same style. Empty text adds nothing.
VORN_CMDLINE_API void append(StyledText& out, Style style, std::string_view text);

// Appends all of `text`, joining spans of the same style.
VORN_CMDLINE_API void append(StyledText& out, const StyledText& text);

// The text without its styles.
VORN_CMDLINE_API std::string plain_text(const StyledText& text);

}  // namespace cmdline
