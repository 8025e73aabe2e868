/*
 * Converts between UTF-16 and UTF-8, with wide-string wrappers for Windows. The two directions
 * differ in strictness: towards UTF-8 a lone surrogate is kept as a three-byte sequence, while
 * towards UTF-16 one sequence that decode_utf8 refuses, such an encoded surrogate included, makes
 * the whole result nullopt. Text with a lone surrogate therefore does not survive a round trip.
 */
#include "vorn/cmdline/utf16.hpp"

#include "vorn/cmdline/utf8.hpp"

namespace cmdline {
namespace {

constexpr bool is_high_surrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool is_low_surrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Writes `value` in the UTF-8 byte pattern of its size, surrogates included.
void append_utf8(std::string& out, char32_t value) {
  const auto byte = [&out](char32_t bits) { out += static_cast<char>(bits); };
  if (value < 0x80) {
    byte(value);
  } else if (value < 0x800) {
    byte(0xC0 | (value >> 6));
    byte(0x80 | (value & 0x3F));
  } else if (value < 0x10000) {
    byte(0xE0 | (value >> 12));
    byte(0x80 | ((value >> 6) & 0x3F));
    byte(0x80 | (value & 0x3F));
  } else {
    byte(0xF0 | (value >> 18));
    byte(0x80 | ((value >> 12) & 0x3F));
    byte(0x80 | ((value >> 6) & 0x3F));
    byte(0x80 | (value & 0x3F));
  }
}

}  // namespace

std::string utf8_from_utf16(std::u16string_view units) {
  std::string out;
  out.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t value = units[i];
    if (is_high_surrogate(units[i]) && i + 1 < units.size() && is_low_surrogate(units[i + 1])) {
      // Each half carries ten bits of the offset from 0x10000: D83D DE00 gives 0x10000 + (0x3D <<
      // 10) + 0x200 = 0x1F600. The index then also steps over the low half, which would otherwise
      // be written again as a lone surrogate.
      value = 0x10000 + ((value - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    }
    append_utf8(out, value);
  }
  return out;
}

std::optional<std::u16string> utf16_from_utf8(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const CodePoint c = decode_utf8(text, pos);
    if (c.length == 0) return std::nullopt;
    if (c.value < 0x10000) {
      out += static_cast<char16_t>(c.value);
    } else {
      // The reverse split: U+1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give D83D and
      // whose low ten bits 0x200 give DE00.
      out += static_cast<char16_t>(0xD800 + ((c.value - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((c.value - 0x10000) & 0x3FF));
    }
    pos += c.length;
  }
  return out;
}

#ifdef _WIN32

std::string utf8_from_wide(std::wstring_view wide) {
  // wchar_t is 16 bits wide on Windows, so copying unit by unit loses nothing.
  return utf8_from_utf16(std::u16string(wide.begin(), wide.end()));
}

std::optional<std::wstring> wide_from_utf8(std::string_view text) {
  const std::optional<std::u16string> units = utf16_from_utf8(text);
  if (!units) return std::nullopt;
  return std::wstring(units->begin(), units->end());
}

#endif

}  // namespace cmdline
