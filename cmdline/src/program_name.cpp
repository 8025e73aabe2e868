#include "vorn/cmdline/program_name.hpp"

#include <cctype>

#include "vorn/cmdline/unicode.hpp"
#include "vorn/cmdline/utf8.hpp"

namespace cmdline {
namespace {

// `name` without a final ".exe" in any case, unless that is all of it.
std::string_view without_exe(std::string_view name) {
  constexpr std::string_view exe = ".exe";
  if (name.size() <= exe.size()) return name;
  const std::string_view end = name.substr(name.size() - exe.size());
  for (std::size_t i = 0; i < exe.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(end[i])) != exe[i]) return name;
  }
  return name.substr(0, name.size() - exe.size());
}

// Whether every code point of `name` (valid UTF-8) is printable, so that a
// usage line never shows a control or format character raw.
bool is_printable_text(std::string_view name) {
  for (std::size_t pos = 0; pos < name.size();) {
    const CodePoint c = decode_utf8(name, pos);
    if (!is_printable(c.value)) return false;
    pos += c.length;
  }
  return true;
}

}  // namespace

std::string_view program_name(std::string_view argv0, std::string_view fallback, PathStyle style) {
  if (!is_valid_utf8(argv0)) return fallback;
  const std::string_view separators = style == PathStyle::Windows ? "/\\" : "/";
  std::string_view last;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = argv0.find_first_of(separators, start);
    const std::string_view component = argv0.substr(start, end == std::string_view::npos ? end : end - start);
    if (!component.empty() && component != ".") last = component;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (style == PathStyle::Windows) last = without_exe(last);
  if (last.empty() || last == "." || last == ".." || !is_printable_text(last)) return fallback;
  return last;
}

}  // namespace cmdline
