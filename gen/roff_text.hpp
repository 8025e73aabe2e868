// Text escaped for roff (the man page language).
#pragma once

#include <string>
#include <string_view>

namespace vorn::gen {

// `text` as roff input that a man page shows character for character: every
// character that roff would read as syntax or typeset as something else
// (backslash, hyphen, quotes, backquote, tilde, caret, a dot or space at the
// start of a line) becomes its escape, non-ASCII characters become named or
// \[uXXXX] glyphs, and control characters and bytes that are not UTF-8 are
// shown visibly as \u{7} and \xff.
std::string escape_roff(std::string_view text);

}  // namespace vorn::gen
