// The words of a bash command line as bash hands them to a program.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorn::app {

// The words of `line`, split at unquoted blanks, with quotes and backslashes
// removed as bash removes them ('…' keeps everything, "…" lets a backslash
// escape $ ` " \ and a newline, a backslash outside quotes escapes the next
// character). An unclosed quote runs to the end of the line, as it does for a
// word being typed. When the line ends in an unquoted blank, or is empty, the
// last word is the empty word that starts there. Expansions ($x, ~, globs)
// are left as typed.
std::vector<std::string> bash_words(std::string_view line);

// `text` with quotes and backslashes removed as above, blanks kept: the part
// of a word that bash hands a completion function, which may begin after an
// opening quote.
std::string bash_unquote(std::string_view text);

}  // namespace vorn::app
