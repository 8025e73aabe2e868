/*
 * Converts between command-line words and filesystem paths. On Windows the native form is wide, so
 * text is converted both ways and a word that cannot be converted gives nullopt; elsewhere the
 * bytes pass through unchanged.
 */
#include "vorn/cmdline/path_text.hpp"

#include <utility>

#ifdef _WIN32
#include "vorn/cmdline/utf16.hpp"
#endif

namespace cmdline {

#ifdef _WIN32

std::optional<std::filesystem::path> path_from_word(std::string_view word) {
  std::optional<std::wstring> wide = wide_from_utf8(word);
  if (!wide) return std::nullopt;
  return std::filesystem::path(std::move(*wide));
}

std::string word_from_path(const std::filesystem::path& path) { return utf8_from_wide(path.native()); }

#else

std::optional<std::filesystem::path> path_from_word(std::string_view word) { return std::filesystem::path(word); }

std::string word_from_path(const std::filesystem::path& path) { return path.native(); }

#endif

}  // namespace cmdline
