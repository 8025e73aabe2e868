// Whether an argument's type takes a text, for the code that needs the
// verdict and not the typed value (which typed_value.hpp gives).
#pragma once

#include <optional>
#include <string_view>

#include "vorn/cmdline/command.hpp"
#include "vorn/cmdline/error.hpp"

namespace cmdline::detail {

// The error for a value `text` of `arg` refused for `fault`.
ParseError invalid_value(const Arg& arg, std::string_view text, ValueFault fault);

// The BadText, BadNumber or BadValue error that `arg`'s type gives `text`
// (with no command attached yet), or none when the type takes it.
std::optional<ParseError> refusal(const Arg& arg, std::string_view text);

}  // namespace cmdline::detail
