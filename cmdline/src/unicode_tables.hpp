// The Unicode tables behind the printability rule and column widths; unicode_tables.cpp is
// generated from the Unicode Character Database by scripts/gen_unicode_tables.py.
#pragma once

#include <span>
#include <string_view>

namespace cmdline::detail {

// The code points first..last, both included.
struct CodePointRange {
  char32_t first;
  char32_t last;
};

// The Unicode version the tables were generated from, e.g. "16.0".
extern const std::string_view unicode_tables_version;
// Sorted, disjoint and not adjacent: code points that are not printable.
extern const std::span<const CodePointRange> not_printable;
// Sorted, disjoint and not adjacent: code points with the Grapheme_Extend property.
extern const std::span<const CodePointRange> grapheme_extend;
// Sorted, disjoint and not adjacent: code points of East_Asian_Width W or F.
extern const std::span<const CodePointRange> wide;

}  // namespace cmdline::detail
