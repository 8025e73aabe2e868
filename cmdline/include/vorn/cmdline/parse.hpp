// Matching an argument vector against a command definition.
#pragma once

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>

#include "vorn/cmdline/arena_resource.hpp"
#include "vorn/cmdline/command.hpp"
#include "vorn/cmdline/error.hpp"
#include "vorn/cmdline/export.hpp"
#include "vorn/cmdline/matches.hpp"

namespace cmdline {

// Matches `args` (argument zero first; it only names the program) against
// `root`. Returns the Matches tree, whose ids and names view `root`, or the
// first error met, rendered against the command being parsed when it arose.
// Help and version requests and help-on-empty are errors too. Never prints.
VORN_CMDLINE_API std::expected<Matches, ParseError> parse(
    const Command& root, std::span<const std::string> args,
    std::pmr::memory_resource* memory = std::pmr::get_default_resource());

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
// is valid UTF-8 and has one whose code points are all printable (see
// is_printable), else `fallback`. In the Windows style a final ".exe", in any
// case, is left out.
VORN_CMDLINE_API std::string_view program_name(std::string_view argv0, std::string_view fallback,
                                          PathStyle style = native_path_style);

}  // namespace cmdline
