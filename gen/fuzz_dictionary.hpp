// The fuzzer's dictionary (fuzz/vorn.dict), derived from a command tree.
#pragma once

#include <string>
#include <string_view>

#include "vorn/cmdline/command.hpp"

namespace vorn::gen {

// One dictionary line: `word` in double quotes, escaped for the dictionary
// (see cmdline::EscapeTarget::FuzzDictionary), with the fuzz target's word
// separator \x00 after it, unless the word is a switch waiting for its `=value`.
std::string dictionary_entry(std::string_view word);

// Every subcommand name and alias, every switch (and `--name=` for those
// that take a value), each default value, the parser's built-in words, and
// the edge values of each value type the tree uses, sorted and unique.
std::string fuzz_dictionary(const cmdline::Command& root);

}  // namespace vorn::gen
