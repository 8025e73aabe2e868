/*
 * Decodes strict UTF-8 one code point per call, and validates a whole string by repeating that. A
 * length of zero means the bytes at that position were refused; a caller must test for it before
 * adding the length to its position, or its loop would stand still.
 */
#include "vorn/cmdline/utf8.hpp"

namespace cmdline {
namespace {

constexpr bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// `pos` must be less than bytes.size(), since the lead byte is read without a bounds check.
CodePoint decode_utf8(std::string_view bytes, std::size_t pos) {
  // Lead bytes of multi-byte sequences; C0, C1 and F5..FF never start one.
  struct Lead {
    unsigned char first, last;  // range of the lead byte
    std::size_t length;
    unsigned char payload_mask;
    char32_t minimum;  // smaller values would be overlong
  };
  static constexpr Lead leads[] = {
      {0xC2, 0xDF, 2, 0x1F, 0x80},
      {0xE0, 0xEF, 3, 0x0F, 0x800},
      {0xF0, 0xF4, 4, 0x07, 0x10000},
  };
  const auto lead_byte = static_cast<unsigned char>(bytes[pos]);
  if (lead_byte < 0x80) return {lead_byte, 1};
  for (const Lead& lead : leads) {
    if (lead_byte < lead.first || lead_byte > lead.last) continue;
    // A sequence cut off by the end of the text is refused here, before the loop reads its
    // continuation bytes.
    if (bytes.size() - pos < lead.length) return {};
    char32_t value = lead_byte & lead.payload_mask;
    for (std::size_t i = 1; i < lead.length; ++i) {
      const auto byte = static_cast<unsigned char>(bytes[pos + i]);
      if (!is_continuation(byte)) return {};
      value = (value << 6) | (byte & 0x3F);
    }
    // The lead ranges alone still let these through: E0 80 80 gives 0, below the minimum 0x800; ED
    // A0 80 gives the surrogate D800; F4 90 80 80 gives 0x110000.
    if (value < lead.minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {};
    return {value, lead.length};
  }
  return {};
}

bool is_valid_utf8(std::string_view bytes) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
      ++pos;
      continue;
    }
    const CodePoint c = decode_utf8(bytes, pos);
    if (c.length == 0) return false;
    pos += c.length;
  }
  return true;
}

}  // namespace cmdline
