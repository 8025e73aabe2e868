// Text as a JSON string.
#pragma once

#include <string>
#include <string_view>

namespace vorn::gen {

// `text` as a JSON string literal, quotes included: `"` and `\` escaped,
// control characters as \n, \t, \r, \b, \f or \u00XX, everything else (UTF-8
// included) as it is. Bytes that are not UTF-8 become U+FFFD, so that the
// result is always valid JSON.
std::string json_string(std::string_view text);

}  // namespace vorn::gen
