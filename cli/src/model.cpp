// The root value's destructor and move constructor, compiled here once (see
// model.hpp).
#include "vorn/model.hpp"

#include <optional>
#include <utility>

namespace vorn::cli {

// Cli is not an aggregate, so its table's row check cannot count its members;
// this stands in for it.
static_assert(sizeof(Cli) == sizeof(std::optional<Commands>),
              "Cli holds its command and nothing else: a new member needs a row in Cli's table");

Cli::Cli(std::optional<Commands> given) noexcept : command(std::move(given)) {}
Cli::Cli(Cli&& other) noexcept = default;
Cli::~Cli() = default;

}  // namespace vorn::cli
