#include "cmdline/error.hpp"

#include "cmdline/help.hpp"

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

ParseError::ParseError(ErrorKind kind, std::string message, std::string tip)
    : kind_(kind), message_(std::move(message)), tip_(std::move(tip)) {}

ParseError& ParseError::with_command(const Command& command, std::string_view command_path) {
  usage_ = render_usage(command, command_path);
  return *this;
}

bool ParseError::is_request() const {
  return kind_ == ErrorKind::HelpRequested || kind_ == ErrorKind::VersionRequested;
}

std::string ParseError::render() const {
  if (is_request() || kind_ == ErrorKind::HelpOnEmpty) {
    if (!message_.empty() && message_.back() == '\n') return message_;
    return message_ + '\n';
  }
  std::string out = "error: " + message_ + "\n\n";
  if (!tip_.empty()) out += "tip: " + tip_ + "\n\n";
  if (!usage_.empty()) out += usage_ + "\n\n";
  out += "For more information, try '--help'.\n";
  return out;
}

}  // namespace cmdline
