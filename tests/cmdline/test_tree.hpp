// A small command tree made for the parser's tests, and helpers to run it.
#pragma once

#include <expected>
#include <initializer_list>
#include <memory_resource>
#include <string>
#include <vector>

#include "vorn/cmdline/cmdline.hpp"
#include "joined.hpp"
#include "test_arena.hpp"

namespace cmdline::test {

// prog: send (hidden alias deliver), types, leaf, live {start, stop, secret
// (hidden)}, hook (hidden), mixed {sub}, pick; see test_tree.cpp.
Command test_tree(Arena& arena = test_arena());

using vorn::test::joined;

// Parses "prog" followed by `words` against `root`.
std::expected<Matches, ParseError> parse_words(const Command& root, const std::vector<std::string>& words);

// The matches as one line, walking the definition: "prog() send(target="a" deferred=false)".
// Each level lists the ids that hold values in declaration order; strings are
// quoted, paths written path"..", lists [..]. Spends the matches.
std::string render(const Command& root, Matches matches);

// The same for a failed parse: "error <Kind>: <message>".
std::string render(const Command& root, std::expected<Matches, ParseError> result);

}  // namespace cmdline::test
