// What the documents say about an argument besides its help text: the name
// of its type and what happens when it is absent.
#pragma once

#include <string>
#include <string_view>

#include "vorn/cmdline/command.hpp"

namespace vorn::gen {

// The type as prose ("unsigned 64-bit integer"; "list of strings" for a
// trailing list); empty for a flag, which takes no value.
std::string type_prose(const cmdline::Arg& arg);
// The type as grammar.json names it ("u64").
std::string_view type_keyword(cmdline::ValueType type);

// "required", "optional" or "default: X", followed for a trailing list by
// what it takes ("optional; once given, takes every later word"); empty for
// a flag, which is simply false when absent. A default that the help text
// already gives ("(default: 500)") is not given again: such an argument is
// "optional".
std::string presence(const cmdline::Arg& arg);

}  // namespace vorn::gen
