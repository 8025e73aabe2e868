// A path whose word (cmdline::word_from_path) is not UTF-8 on the platform
// the tests run on, and that word as the debug rendering escapes it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vorn::test {

#ifdef _WIN32
// A Windows path is UTF-16: an unpaired surrogate, whose word holds the
// three bytes of its value.
inline const std::filesystem::path not_utf8_path(std::wstring{L'x', wchar_t{0xD800}, L'y'});
inline constexpr std::string_view not_utf8_path_escaped = R"(x\xED\xA0\x80y)";
#else
// A POSIX path is bytes.
inline const std::filesystem::path not_utf8_path(std::string("x\xFFy"));
inline constexpr std::string_view not_utf8_path_escaped = R"(x\xFFy)";
#endif

}  // namespace vorn::test
