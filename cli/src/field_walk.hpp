// Walking a model struct's field table in order, stopping at the first field
// that fails: the shape shared by the conversion into the model and by
// to_args out of it.
#pragma once

#include <expected>
#include <tuple>

#include "vorn/cmdline/error.hpp"

namespace vorn::cli {

using FieldResult = std::expected<void, cmdline::ParseError>;

// Calls `step(field)` for each entry of `Struct::fields()` in order until a
// call fails; returns that failure, or success.
template <class Struct, class Step>
FieldResult walk_fields(Step&& step) {
  FieldResult result;
  std::apply([&](const auto&... field) { (void)((result = step(field)).has_value() && ...); }, Struct::fields());
  return result;
}

}  // namespace vorn::cli
