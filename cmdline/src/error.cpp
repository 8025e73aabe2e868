#include "vorn/cmdline/error.hpp"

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
  return "Unknown";
}

ParseError::ParseError(ErrorKind kind, std::string message)
    : kind_(kind), facts_(facts::Message{std::move(message)}) {}

ParseError::ParseError(ErrorKind kind, ErrorFacts facts) : kind_(kind), facts_(std::move(facts)) {}

ParseError& ParseError::with_command(const Command& command, std::string_view command_path) {
  usage_ = cmdline::usage_line(command, command_path);
  return *this;
}

std::string ParseError::message() const { return plain_text(detail::message_words(kind_, facts_)); }

std::string ParseError::tip() const { return plain_text(detail::tip_words(kind_, facts_)); }

bool ParseError::is_request() const {
  return kind_ == ErrorKind::HelpRequested || kind_ == ErrorKind::VersionRequested;
}

StyledText ParseError::styled(std::size_t width) const { return detail::error_text(*this, width); }

std::string ParseError::render(std::size_t width) const { return plain_text(styled(width)); }

}  // namespace cmdline
