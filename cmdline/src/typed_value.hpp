// Turning the text of one value into the typed value its argument declares.
#pragma once

#include <expected>
#include <string_view>

#include "vorn/cmdline/command.hpp"
#include "vorn/cmdline/error.hpp"
#include "vorn/cmdline/matches.hpp"
#include "value_check.hpp"

namespace cmdline::detail {

// The value of `text` under `arg`'s type, or a BadText, BadNumber or BadValue
// error naming the argument (with no command attached yet). A flag yields true.
std::expected<Value, ParseError> typed_value(const Arg& arg, std::string_view text);

}  // namespace cmdline::detail
