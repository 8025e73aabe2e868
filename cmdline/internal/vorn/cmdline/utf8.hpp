// Strict UTF-8 decoding, shared by everything that must tell text from bytes.
#pragma once

#include <cstddef>
#include <string_view>

namespace cmdline {

struct CodePoint {
  char32_t value = 0;
  std::size_t length = 0;  // bytes taken; 0 when the bytes at that place are not valid UTF-8
};

// Decodes the character starting at `bytes[pos]` (pos < bytes.size()) under
// strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, no
// truncated sequence.
CodePoint decode_utf8(std::string_view bytes, std::size_t pos);

// Whether all of `bytes` is strict UTF-8.
bool is_valid_utf8(std::string_view bytes);

}  // namespace cmdline
