// Paths as the text of command-line words. A POSIX path is bytes, and a
// word's bytes name it whatever they are; a Windows path is UTF-16, and its
// words are UTF-8 (never the ANSI code page).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "vorn/cmdline/export.hpp"

namespace cmdline {

// The path a word names: on POSIX its bytes as they are; on Windows the word
// read as UTF-8, none when it is not strict UTF-8.
VORN_CMDLINE_API std::optional<std::filesystem::path> path_from_word(std::string_view word);

// The word that names `path`: on POSIX its bytes; on Windows its UTF-16 in
// UTF-8, which is valid UTF-8 exactly when the path is valid UTF-16 (see
// utf8_from_utf16). path_from_word reads it back to the same path.
VORN_CMDLINE_API std::string word_from_path(const std::filesystem::path& path);

}  // namespace cmdline
