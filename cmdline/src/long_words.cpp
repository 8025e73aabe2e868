#include "long_words.hpp"

#include <algorithm>
#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>

#include "vorn/cmdline/escape.hpp"
#include "vorn/cmdline/unicode.hpp"
#include "vorn/cmdline/utf8.hpp"

namespace cmdline::detail {
namespace {

constexpr std::string_view ellipsis = "\u2026";

// A code point of a word, or a byte that is not valid UTF-8, with the columns
// it takes as a message shows it.
struct Unit {
  std::size_t start;
  std::size_t length;
  std::size_t columns;
  bool extends;  // a Grapheme_Extend code point, joined to the one before it
};

std::vector<Unit> units_of(std::string_view word) {
  std::vector<Unit> out;
  for (std::size_t pos = 0; pos < word.size();) {
    const CodePoint c = decode_utf8(word, pos);
    const std::size_t length = std::max<std::size_t>(c.length, 1);
    out.push_back({pos, length, display_width(escaped(word.substr(pos, length), EscapeTarget::Message)),
                   c.length > 0 && is_grapheme_extend(c.value)});
    pos += length;
  }
  return out;
}

// `word` cut to about `keep` columns at each end around the ellipsis, or none
// when it shows no wider than `limit` columns, or when what the ellipsis would
// stand for is no wider than the ellipsis: a word is shown cut only when it is.
std::optional<std::string> cut(std::string_view word, std::size_t limit, std::size_t keep) {
  const std::vector<Unit> units = units_of(word);
  std::size_t total = 0;
  for (const Unit& unit : units) total += unit.columns;
  if (total <= limit) return std::nullopt;

  std::size_t head = 0;  // units kept at the start
  std::size_t kept = 0;  // the columns they and those kept at the end take
  for (; head < units.size() && kept + units[head].columns <= keep; ++head) kept += units[head].columns;
  std::size_t tail = units.size();  // the first unit kept at the end
  for (std::size_t columns = 0; tail > head && columns + units[tail - 1].columns <= keep; --tail) {
    columns += units[tail - 1].columns;
    kept += units[tail - 1].columns;
  }
  // The end must not start with a mark that would join the ellipsis.
  for (; tail < units.size() && units[tail].extends; ++tail) kept -= units[tail].columns;
  if (kept + display_width(ellipsis) >= total) return std::nullopt;

  const std::size_t head_bytes = head < units.size() ? units[head].start : word.size();
  const std::size_t tail_start = tail < units.size() ? units[tail].start : word.size();
  return std::string(word.substr(0, head_bytes)) + std::string(ellipsis) + std::string(word.substr(tail_start));
}

}  // namespace

ShortenedFacts::ShortenedFacts(const ErrorFacts& facts, std::size_t width) : facts_(facts) {
  if (width == 0) return;
  const std::size_t limit = 2 * width;
  const std::size_t keep = std::max<std::size_t>(width / 4, 8);
  const auto shorten = [&](std::string& word) {
    if (auto shortened = cut(word, limit, keep)) {
      cuts_.push_back({escaped(*shortened, EscapeTarget::Message), word.size()});
      word = std::move(*shortened);
    }
  };
  // The word after an option that lacks its value is kept whole: its tip
  // offers a form to paste, which must give the word back.
  std::visit(
      [&](auto& f) {
        using Facts = std::decay_t<decltype(f)>;
        if constexpr (std::is_same_v<Facts, facts::UnknownSubcommand> || std::is_same_v<Facts, facts::UnknownSwitch> ||
                      std::is_same_v<Facts, facts::UnexpectedArgument>) {
          shorten(f.word);
          if (f.free_positional) shorten(f.free_positional->word);
        } else if constexpr (std::is_same_v<Facts, facts::UnexpectedValue> ||
                             std::is_same_v<Facts, facts::InvalidValue>) {
          shorten(f.word);
        }
      },
      facts_);
}

StyledText ShortenedFacts::with_sizes(StyledText words) const {
  if (cuts_.empty()) return words;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i].style != Style::Offending) continue;
    const auto cut_word = std::ranges::find(cuts_, words[i].text, &Cut::shown);
    if (cut_word == cuts_.end()) continue;
    const std::string size = " (" + std::to_string(cut_word->bytes) + " bytes)";
    // After the quote that closes the word, when one does.
    if (i + 1 < words.size() && words[i + 1].style == Style::Plain && words[i + 1].text.starts_with('\'')) {
      words[i + 1].text.insert(1, size);
    } else {
      words.insert(words.begin() + static_cast<std::ptrdiff_t>(i) + 1, Span{Style::Plain, size});
    }
  }
  return words;
}

}  // namespace cmdline::detail
