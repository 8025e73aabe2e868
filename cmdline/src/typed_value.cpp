/*
 * Converts the text given for an argument into a Value of the argument's declared type, or into a
 * ParseError that carries the text, the argument's display form and the fault. Numbers go through
 * one decimal parser, whose syntax and range faults each number type maps to its own ValueFault.
 */
#include "typed_value.hpp"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include "vorn/cmdline/path_text.hpp"
#include "vorn/cmdline/utf8.hpp"
#include "argument_names.hpp"

namespace cmdline::detail {
namespace {

enum class NumberFault : std::uint8_t { None, Syntax, Range };

// The value is meaningful only while fault is None; after a range fault it stays at the last
// prefix that fitted.
struct Decimal {
  NumberFault fault = NumberFault::None;
  bool negative = false;
  std::uint64_t value = 0;
};

// An optional sign (only '+' unless `allow_minus`) and one or more ASCII
// digits, nothing else; a value above 2^64-1 is a range fault.
Decimal parse_decimal(std::string_view text, bool allow_minus) {
  Decimal out;
  if (!text.empty() && (text.front() == '+' || (allow_minus && text.front() == '-'))) {
    out.negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return {NumberFault::Syntax};
  // The bound is tested before multiplying, so the arithmetic cannot wrap. After
  // 1844674407370955161, a digit 5 gives the bound 1844674407370955161 and passes, while a 6
  // lowers it to 1844674407370955160 and is a range fault.
  constexpr std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
  for (char c : text) {
    if (c < '0' || c > '9') return {NumberFault::Syntax};
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Keep checking the syntax after an overflow: "99999999999999999999x" is a syntax fault.
    if (out.fault == NumberFault::None && out.value > (max - digit) / 10) out.fault = NumberFault::Range;
    if (out.fault == NumberFault::None) out.value = out.value * 10 + digit;
  }
  return out;
}

std::expected<Value, ParseError> u64_value(const Arg& arg, std::string_view text) {
  // With minus not allowed, the '-' of "-5" reaches the digit loop and is reported as NotDigits.
  const Decimal number = parse_decimal(text, false);
  if (number.fault == NumberFault::Syntax) {
    return std::unexpected(invalid_value(arg, text, ValueFault::NotDigits));
  }
  if (number.fault == NumberFault::Range) {
    return std::unexpected(invalid_value(arg, text, ValueFault::AboveU64));
  }
  return Value(number.value);
}

std::expected<Value, ParseError> u32_value(const Arg& arg, std::string_view text) {
  const Decimal number = parse_decimal(text, true);
  if (number.fault == NumberFault::Syntax) {
    return std::unexpected(invalid_value(arg, text, ValueFault::NotSignedDigits));
  }
  // "-0" is accepted as 0, while "-5" is well formed but out of range, so it gets OutsideU32 and
  // not a syntax fault.
  if (number.fault == NumberFault::Range || (number.negative && number.value != 0) ||
      number.value > std::numeric_limits<std::uint32_t>::max()) {
    return std::unexpected(invalid_value(arg, text, ValueFault::OutsideU32));
  }
  return Value(static_cast<std::uint32_t>(number.value));
}

}  // namespace

ParseError invalid_value(const Arg& arg, std::string_view text, ValueFault fault) {
  return ParseError(facts::InvalidValue{std::string(text), arg_display(arg), fault});
}

std::expected<Value, ParseError> typed_value(const Arg& arg, std::string_view text) {
  // A flag is true whatever the text says.
  if (arg.type() == ValueType::Flag) return Value(true);
  if (arg.type() == ValueType::Path) {
    if (text.empty()) {
      return std::unexpected(invalid_value(arg, text, ValueFault::EmptyPath));
    }
    auto path = path_from_word(text);
    if (!path) return std::unexpected(invalid_value(arg, text, ValueFault::PathNotUtf8));
    return Value(std::move(*path));
  }
  // Paths are dealt with before this check, since path_from_word decides for itself which bytes it
  // takes.
  if (!is_valid_utf8(text)) {
    return std::unexpected(invalid_value(arg, text, ValueFault::NotUtf8));
  }
  switch (arg.type()) {
    case ValueType::U64: return u64_value(arg, text);
    case ValueType::U32: return u32_value(arg, text);
    default: return Value(std::string(text));
  }
}

// Runs the full conversion and discards the value, so it refuses exactly what typed_value refuses;
// nullopt means the text is acceptable.
std::optional<ParseError> refusal(const Arg& arg, std::string_view text) {
  auto value = typed_value(arg, text);
  if (value) return std::nullopt;
  return std::move(value.error());
}

}  // namespace cmdline::detail
