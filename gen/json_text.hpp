// Text as a JSON string.
#pragma once

#include <string>
#include <string_view>

#include "vorn/cmdline/escape.hpp"

namespace vorn::gen {

// `text` as a JSON string literal, quotes included (see
// cmdline::EscapeTarget::Json); always valid JSON, whatever the bytes.
inline std::string json_string(std::string_view text) {
  std::string out;
  cmdline::append_quoted(out, text, cmdline::EscapeTarget::Json);
  return out;
}

}  // namespace vorn::gen
