// A small JSON reader for the tests: objects keep their members in order, so
// that a test can check the order in which a writer put them.
#pragma once

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace docs_test {

struct JsonValue;
using JsonArray = std::vector<JsonValue>;
using JsonObject = std::vector<std::pair<std::string, JsonValue>>;

struct JsonValue {
  // Numbers are read as their text; nothing these tests read holds one.
  struct Number {
    std::string text;
    bool operator==(const Number&) const = default;
  };
  std::variant<std::nullptr_t, bool, Number, std::string, JsonArray, JsonObject> value;
  bool operator==(const JsonValue&) const = default;
};

// Reads `text` as exactly one JSON value (surrounding white space allowed),
// or says where and why it is not one.
std::expected<JsonValue, std::string> read_json(std::string_view text);

}  // namespace docs_test
