// UTF-8 checks and the readable form in which messages quote user words.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cmdline::detail {

struct CodePoint {
  char32_t value = 0;
  std::size_t length = 0;  // bytes taken; 0 when the bytes at that place are not valid UTF-8
};

// Decodes the character starting at `bytes[pos]` under strict UTF-8: no
// overlong forms, no surrogates, nothing above U+10FFFF.
CodePoint decode_utf8(std::string_view bytes, std::size_t pos);

// Whether all of `bytes` is strict UTF-8.
bool is_valid_utf8(std::string_view bytes);

// `bytes` made safe to print inside quotes: invalid bytes become `\xNN`,
// control and bidirectional-override characters `\n`, `\t`, `\r` or `\u{XXXX}`,
// a backslash `\\`; everything else is kept.
std::string readable(std::string_view bytes);

}  // namespace cmdline::detail
