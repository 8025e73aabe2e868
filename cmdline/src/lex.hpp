// Classifying one command-line word, with no knowledge of any grammar.
#pragma once

#include <cstdint>
#include <string_view>

namespace cmdline::detail {

enum class WordKind : std::uint8_t {
  Separator,  // "--" exactly
  Long,       // "--name" or "--name=value"
  Short,      // "-abc": a cluster of one-character switches, maybe ending in a value
  Plain,      // anything else, "-" alone and the empty word included
};

struct Word {
  WordKind kind;
  std::string_view text;   // the whole word as given
  std::string_view name;   // Long: between "--" and "="; Short: everything after "-"
  std::string_view value;  // Long: after the first "=" (only when has_value)
  bool has_value = false;
};

// Classifies `word`; a pure function of its bytes.
Word lex(std::string_view word);

}  // namespace cmdline::detail
