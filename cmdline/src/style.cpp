/*
 * Builds styled text as a list of spans. Appending skips empty text and extends the last span when
 * the style matches, so neighbouring spans keep different styles.
 */
#include "vorn/cmdline/style.hpp"

namespace cmdline {

void append(StyledText& out, Style style, std::string_view text) {
  if (text.empty()) return;
  if (!out.empty() && out.back().style == style) {
    out.back().text += text;
  } else {
    out.push_back({style, std::string(text)});
  }
}

void append(StyledText& out, const StyledText& text) {
  for (const Span& span : text) append(out, span.style, span.text);
}

std::string plain_text(const StyledText& text) {
  std::string out;
  for (const Span& span : text) out += span.text;
  return out;
}

}  // namespace cmdline
