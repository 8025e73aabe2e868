/*
 * Keeps what went wrong in a parse as one alternative of a variant, with a usage line beside it.
 * The message and the tip are worded anew from those facts on each call. with_command fills in the
 * usage line, and styled lays out the whole error, which render then flattens to plain text.
 */
#include "vorn/cmdline/error.hpp"

#include <array>
#include <concepts>
#include <cstddef>
#include <utility>

#include "wording.hpp"

namespace cmdline {

std::string_view to_string(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::ArgumentMissing: return "ArgumentMissing";
    case ErrorKind::NoSubcommand: return "NoSubcommand";
    case ErrorKind::UnknownSubcommand: return "UnknownSubcommand";
    case ErrorKind::HelpOnEmpty: return "HelpOnEmpty";
    case ErrorKind::HelpRequested: return "HelpRequested";
    case ErrorKind::VersionRequested: return "VersionRequested";
    case ErrorKind::BadValue: return "BadValue";
    case ErrorKind::BadText: return "BadText";
    case ErrorKind::BadNumber: return "BadNumber";
    case ErrorKind::UnexpectedArgument: return "UnexpectedArgument";
    case ErrorKind::UnknownSwitch: return "UnknownSwitch";
    case ErrorKind::MissingValue: return "MissingValue";
    case ErrorKind::UnexpectedValue: return "UnexpectedValue";
    case ErrorKind::ArgumentConflict: return "ArgumentConflict";
  }
  // A value that matches no case ends here; without a default label, a compiler can warn when an
  // enumerator lacks one.
  return "Unknown";
}

ErrorKind kind_of(ValueFault fault) {
  switch (fault) {
    case ValueFault::NotUtf8: return ErrorKind::BadText;
    case ValueFault::NotDigits:
    case ValueFault::NotSignedDigits:
    case ValueFault::AboveU64:
    case ValueFault::OutsideU32: return ErrorKind::BadNumber;
    case ValueFault::EmptyPath:
    case ValueFault::NulByte:
    case ValueFault::PathNotUtf8: return ErrorKind::BadValue;
  }
  return ErrorKind::BadValue;
}

ErrorKind kind_of(const ErrorFacts& facts) {
  return std::visit(
      []<class Facts>(const Facts& f) {
        // The kind of an InvalidValue depends on its fault: AboveU64 gives BadNumber, EmptyPath
        // gives BadValue. Every other alternative must declare a static `kind`, or this does not
        // compile.
        if constexpr (std::same_as<Facts, facts::InvalidValue>) {
          return kind_of(f.fault);
        } else {
          return Facts::kind;
        }
      },
      facts);
}

namespace {

// The facts of alternative I, moved out of `facts`, as ErrorFacts.
template <std::size_t I>
ErrorFacts facts_moved_from(void* facts) {
  // The cast is unchecked, so `facts` must point to an object of exactly alternative I, which is
  // left moved-from.
  return ErrorFacts(std::in_place_index<I>, std::move(*static_cast<std::variant_alternative_t<I, ErrorFacts>*>(facts)));
}

// facts_moved_from for each alternative, by its number.
constexpr auto facts_movers = []<std::size_t... I>(std::index_sequence<I...>) {
  // Entry i handles alternative i, which lets a number known only at run time select a type. The
  // table's size follows ErrorFacts.
  return std::array<ErrorFacts (*)(void*), sizeof...(I)>{&facts_moved_from<I>...};
}(std::make_index_sequence<std::variant_size_v<ErrorFacts>>{});

}  // namespace

ParseError::ParseError(ErrorFacts facts) : facts_(std::move(facts)) {}
// `alternative` must be a valid index of ErrorFacts and match the type behind `facts`.
ParseError::ParseError(std::size_t alternative, void* facts) : facts_(facts_movers[alternative](facts)) {}
ParseError::ParseError(const ParseError& other) = default;
ParseError::ParseError(ParseError&& other) noexcept = default;
ParseError::~ParseError() = default;

ParseError& ParseError::with_command(const Command& command, std::string_view command_path) & {
  usage_ = cmdline::usage_line(command, command_path);
  return *this;
}

ParseError&& ParseError::with_command(const Command& command, std::string_view command_path) && {
  // `*this` is an lvalue here, so this calls the overload above, not itself. The result refers to
  // the same object and does not extend a temporary's life.
  return std::move(with_command(command, command_path));
}

std::string ParseError::message() const { return plain_text(detail::message_words(facts_)); }

std::string ParseError::tip() const { return plain_text(detail::tip_words(facts_)); }

bool ParseError::is_request() const {
  // HelpOnEmpty does not count as a request.
  return kind() == ErrorKind::HelpRequested || kind() == ErrorKind::VersionRequested;
}

// The `detail::` is needed: without it the function would call itself.
StyledText error_line(const StyledText& message) { return detail::error_line(message); }

StyledText ParseError::styled(std::size_t width) const { return detail::error_text(*this, width); }

std::string ParseError::render(std::size_t width) const { return plain_text(styled(width)); }

}  // namespace cmdline
