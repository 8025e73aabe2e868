#include "cmdline/path_text.hpp"

#ifdef _WIN32
#include "cmdline/utf16.hpp"
#endif

namespace cmdline {

#ifdef _WIN32

std::optional<std::filesystem::path> path_from_word(std::string_view word) {
  const std::optional<std::u16string> units = utf16_from_utf8(word);
  if (!units) return std::nullopt;
  return std::filesystem::path(std::wstring(units->begin(), units->end()));
}

std::string word_from_path(const std::filesystem::path& path) {
  const std::wstring& native = path.native();
  return utf8_from_utf16(std::u16string(native.begin(), native.end()));
}

#else

std::optional<std::filesystem::path> path_from_word(std::string_view word) { return std::filesystem::path(word); }

std::string word_from_path(const std::filesystem::path& path) { return path.native(); }

#endif

}  // namespace cmdline
