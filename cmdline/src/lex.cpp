/*
 * Classifies a word by its leading dashes, testing the longer forms first. The views in the result
 * point into the caller's text.
 */
#include "lex.hpp"

namespace cmdline::detail {

Word lex(std::string_view word) {
  if (word == "--") return Word{WordKind::Separator, word, {}, {}};
  if (word.starts_with("--")) {
    std::string_view body = word.substr(2);
    std::size_t equals = body.find('=');
    if (equals == std::string_view::npos) return Word{WordKind::Long, word, body, {}};
    // `--a=b=c` gives the value `b=c`; `--a=` gives an empty one with has_value set.
    return Word{WordKind::Long, word, body.substr(0, equals), body.substr(equals + 1), true};
  }
  if (word.size() > 1 && word.front() == '-') return Word{WordKind::Short, word, word.substr(1), {}};
  return Word{WordKind::Plain, word, {}, {}};
}

}  // namespace cmdline::detail
