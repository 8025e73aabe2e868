// The one place where the facts of errors become words.
#pragma once

#include <cstddef>
#include <string_view>

#include "vorn/cmdline/error.hpp"

namespace cmdline::detail {

// The message of an error made of `facts`, user words escaped and marked
// Offending. For help, the page laid out without wrapping.
StyledText message_words(const ErrorFacts& facts);

// "error: <message>\n".
StyledText error_line(const StyledText& message);

// What a value of `type` is, as the messages word it: "a whole number from 0 up".
std::string_view value_words(ValueType type);

// What to do instead, or nothing.
StyledText tip_words(const ErrorFacts& facts);

// The whole text of `error` as shown, in lines of at most `width` columns
// (0: no wrapping); see ParseError::styled.
StyledText error_text(const ParseError& error, std::size_t width);

}  // namespace cmdline::detail
