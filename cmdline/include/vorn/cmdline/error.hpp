// The error value of a failed parse: its kind, the facts it is made of, and
// the usage line of the command it renders against. The facts are worded in
// one place (message(), tip(), styled()), so callers can test the facts and
// show the words at any width, with or without styles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "vorn/cmdline/command.hpp"
#include "vorn/cmdline/export.hpp"
#include "vorn/cmdline/help.hpp"
#include "vorn/cmdline/style.hpp"

namespace cmdline {

enum class ErrorKind : std::uint8_t {
  ArgumentMissing,     // a required argument was not given
  NoSubcommand,        // a subcommand is required and none was given
  UnknownSubcommand,   // a word in subcommand position names no subcommand
  HelpOnEmpty,         // the command was given nothing; the message is its help
  HelpRequested,       // -h, --help or `help`; the message is the help text
  VersionRequested,    // -V or --version; the message is the version text
  BadValue,            // a value its type refuses (an empty path)
  BadText,             // a value that is not valid UTF-8 where text is expected
  BadNumber,           // a value that is not a number of the argument's type
  UnexpectedArgument,  // a plain word that fits no positional
  UnknownSwitch,       // a switch the command does not define
  MissingValue,        // an option without its value
  UnexpectedValue,     // a value attached to a flag (`--all=yes`)
  ArgumentConflict,    // a switch given twice, or two members of an exclusive group
};

// The kind's name as spelled in the enum ("ArgumentMissing").
VORN_CMDLINE_API std::string_view to_string(ErrorKind kind);

// Why a value's type refused it.
enum class ValueFault : std::uint8_t {
  NotUtf8,          // text that is not valid UTF-8
  EmptyPath,        // an empty path
  NotDigits,        // U64: not decimal digits with an optional leading '+'
  NotSignedDigits,  // U32: not decimal digits with an optional leading '+' or '-'
  AboveU64,         // larger than 18446744073709551615
  OutsideU32,       // outside 0 to 4294967295
  NulByte,          // holds a NUL byte, which no process argument can carry
};

// Whether all of a list of missing arguments are needed, or one of them.
enum class Needed : std::uint8_t { All, OneOf };

// What errors are made of. Words (user input) are kept as given and escaped
// only when shown; arguments are named as help names them ("--reply-to
// <REPLY_TO>", "<ID>").
namespace facts {

// A finished text, shown as it is: an error made from a kind and a message,
// or the version text.
struct Message {
  std::string text;
  bool operator==(const Message&) const = default;
};

// A positional that was still free when a word was read as a switch: after
// '--' the word would be its value.
struct FreePositional {
  std::string word;        // the whole word: "-xyz", where the error names "-x"
  std::string argument;    // as usage names it: "<SECONDS>"
  bool word_fits = false;  // whether the positional's type takes `word`
  ValueType type = ValueType::String;
  bool operator==(const FreePositional&) const = default;
};

// A word that names nothing where it stands (UnknownSubcommand, UnknownSwitch,
// UnexpectedArgument), and the most similar name that does.
struct UnknownWord {
  std::string word;
  std::string suggestion;  // "send", "--timeout"; empty when nothing is similar
  // For a switch that names nothing and resembles nothing, the positional
  // that could take it instead; none otherwise.
  std::optional<FreePositional> free_positional = {};
  bool operator==(const UnknownWord&) const = default;
};

// An option whose value is missing (MissingValue).
struct MissingValue {
  std::string argument;                  // "--reply-to <REPLY_TO>"
  std::string switch_name;               // "--reply-to", or "-c" when it has no long name
  std::optional<std::string> next_word;  // the word after the switch, read as a switch ("-x"), if any
  bool next_word_fits = false;           // whether the argument's type takes `next_word` as a value
  ValueType type = ValueType::String;
  bool operator==(const MissingValue&) const = default;
};

// A value given to a switch that takes none (UnexpectedValue).
struct UnexpectedValue {
  std::string word;
  std::string argument;
  bool operator==(const UnexpectedValue&) const = default;
};

// A switch given twice, or with one it cannot be used with (ArgumentConflict).
struct Conflict {
  std::string argument;
  std::string other;  // the one given earlier; empty when `argument` itself was given twice
  bool operator==(const Conflict&) const = default;
};

// Required arguments that were not given (ArgumentMissing).
struct MissingArguments {
  std::vector<std::string> arguments;  // as usage names them: "<TARGET>", "--b <B>", "<C>..."
  Needed needed = Needed::All;
  bool operator==(const MissingArguments&) const = default;
};

// A command that needs a subcommand was given none (NoSubcommand).
struct MissingSubcommand {
  std::string command_path;  // "vorn live"
  bool operator==(const MissingSubcommand&) const = default;
};

// A positional given a value while an earlier one has none (ArgumentMissing):
// a command line cannot skip a positional.
struct PositionalGap {
  std::string argument;  // the positional given, as usage names it: "[FROM]"
  std::string missing;   // the earlier one left out: "<TARGET>"
  bool operator==(const PositionalGap&) const = default;
};

// A value its argument's type refuses (BadText, BadNumber, BadValue).
struct InvalidValue {
  std::string word;
  std::string argument;
  ValueFault fault = ValueFault::NotUtf8;
  bool operator==(const InvalidValue&) const = default;
};

}  // namespace facts

// HelpPage: the help asked for (HelpRequested) or shown for an empty command line (HelpOnEmpty).
using ErrorFacts = std::variant<facts::Message, HelpPage, facts::UnknownWord, facts::MissingValue,
                                facts::UnexpectedValue, facts::Conflict, facts::MissingArguments,
                                facts::MissingSubcommand, facts::PositionalGap, facts::InvalidValue>;

class VORN_CMDLINE_API ParseError {
 public:
  // An error that shows `message` as it is given.
  ParseError(ErrorKind kind, std::string message);
  // An error made of `facts`, worded by the library.
  ParseError(ErrorKind kind, ErrorFacts facts);

  // Makes the error render against `command`, called `command_path` in its
  // usage line ("vorn live start").
  ParseError& with_command(const Command& command, std::string_view command_path);

  ErrorKind kind() const { return kind_; }
  const ErrorFacts& facts() const { return facts_; }
  // The facts in words ("unrecognized subcommand 'sned'"), user words escaped;
  // for help, the version and help-on-empty, the whole text.
  std::string message() const;
  // What to do instead ("a similar subcommand exists: 'send'"), or empty.
  std::string tip() const;
  // "Usage: vorn send [OPTIONS] <TARGET> [FROM]", or empty when no command is attached.
  std::string usage() const { return plain_text(usage_); }
  const StyledText& usage_line() const { return usage_; }
  // True for help and version requests: the text is what the user asked for.
  bool is_request() const;

  // The text to show, styles marked, in lines of at most `width` columns (0:
  // no wrapping). Help, version and help-on-empty show their text alone
  // (ending in a newline); any other error shows
  //   error: <message>\n\n[tip: <tip>\n\n][<usage>\n\n]For more information, try '--help'.\n
  // With a width, a user word wider than two lines is cut in the middle,
  // its size after it ("'abc…xyz' (130000 bytes)"); message() keeps it whole.
  StyledText styled(std::size_t width = 0) const;
  // The same text without styles.
  std::string render(std::size_t width = 0) const;

 private:
  ErrorKind kind_;
  ErrorFacts facts_;
  StyledText usage_;
};

}  // namespace cmdline
