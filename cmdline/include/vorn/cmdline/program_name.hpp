// The name a program goes by in its messages, from its argument zero.
#pragma once

#include <cstdint>
#include <string_view>

#include "vorn/cmdline/export.hpp"

namespace cmdline {

// How a program's path is written.
enum class PathStyle : std::uint8_t {
  Posix,    // components end at '/'
  Windows,  // components end at '/' or '\'; the program file ends in ".exe"
};

// The path style of the platform this is built for.
#ifdef _WIN32
inline constexpr PathStyle native_path_style = PathStyle::Windows;
#else
inline constexpr PathStyle native_path_style = PathStyle::Posix;
#endif

// The name shown for the program: the last path component of `argv0` when it
// is valid UTF-8 and has one whose code points are all printable (by the
// rule that escaping follows), else `fallback`. In the Windows style a final
// ".exe", in any case, is left out.
VORN_CMDLINE_API std::string_view program_name(std::string_view argv0, std::string_view fallback,
                                               PathStyle style = native_path_style);

}  // namespace cmdline
