// The name of each instance of a parameterised test: its row's `name`.
#pragma once

#include <string>

namespace vorn::test {

// The last argument of INSTANTIATE_TEST_SUITE_P, for any row with a `name`.
// A function object, since that macro cannot take a function template.
inline constexpr auto row_name = [](const auto& info) { return std::string(info.param.name); };

}  // namespace vorn::test
