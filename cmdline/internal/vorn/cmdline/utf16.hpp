// Conversion between UTF-16, the text of Windows' wide strings, and UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cmdline {

// `units` in UTF-8. An unpaired surrogate is written as the three bytes its
// value would take, which strict UTF-8 refuses, so the result is valid UTF-8
// exactly when `units` is valid UTF-16 and no two inputs give the same bytes.
std::string utf8_from_utf16(std::u16string_view units);

// `text` in UTF-16; none when it is not strict UTF-8.
std::optional<std::u16string> utf16_from_utf8(std::string_view text);

#ifdef _WIN32
// The same for Windows' wide strings, whose wchar_t are UTF-16 code units.
std::string utf8_from_wide(std::wstring_view wide);
std::optional<std::wstring> wide_from_utf8(std::string_view text);
#endif

}  // namespace cmdline
