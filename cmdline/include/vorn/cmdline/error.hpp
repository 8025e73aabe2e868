// The error value of a failed parse: the facts it is made of, which give its
// kind, and the usage line of the command it renders against. The facts are
// worded in one place (message(), tip(), styled()), so callers can test the
// facts and show the words at any width, with or without styles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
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

// Why a value's type refused it. The fault gives the error's kind: BadText
// for text that is not UTF-8, BadNumber for the number faults, BadValue for
// the rest.
enum class ValueFault : std::uint8_t {
  NotUtf8,          // text that is not valid UTF-8
  EmptyPath,        // an empty path
  NotDigits,        // U64: not decimal digits with an optional leading '+'
  NotSignedDigits,  // U32: not decimal digits with an optional leading '+' or '-'
  AboveU64,         // larger than 18446744073709551615
  OutsideU32,       // outside 0 to 4294967295
  NulByte,          // holds a NUL byte, which no process argument can carry
  PathNotUtf8,      // a path that is not valid UTF-8 where paths are UTF-16 (Windows)
};

// The kind of error a value refused for `fault` is.
VORN_CMDLINE_API ErrorKind kind_of(ValueFault fault);

// Whether all of a list of missing arguments are needed, or one of them.
enum class Needed : std::uint8_t { All, OneOf };

// What giving a word as a value would do, where the word was read as a switch
// instead: the line a tip would propose for it (with '--' before the word, or
// the word joined to its option) is parsed before the error is returned, so
// that a tip offers only a line that does what it says.
enum class AsValue : std::uint8_t {
  Refused,   // the argument's type refuses the word; no line would pass it
  Misread,   // the type takes the word, but the proposed line is refused, or
             // reads another word differently than the user's line does
  Accepted,  // the proposed line parses, or lacks only words after its last
};

// What errors are made of; each type of facts gives the error its kind, so a
// kind and facts that disagree cannot be put together. Words (user input) are
// kept as given and escaped only when shown; arguments are named as help
// names them ("--reply-to <REPLY_TO>", "<ID>").
namespace facts {

// A positional that was still free when a word was read as a switch: after
// '--' the word would be its value.
struct FreePositional {
  std::string word;      // the whole word: "-xyz", where the error names "-x"
  std::string argument;  // as usage names it: "<SECONDS>"
  AsValue as_value = AsValue::Refused;
  ValueType type = ValueType::String;
  bool operator==(const FreePositional&) const = default;
};

// A word that names nothing where it stands, and the name most likely meant.
template <ErrorKind Kind>
struct UnknownWord {
  static constexpr ErrorKind kind = Kind;
  std::string word;
  std::string suggestion;  // the name most likely meant: "send", "--timeout", "-m"; empty when none is
  // For a switch that names nothing and resembles nothing, the positional
  // that could take it instead; none otherwise.
  std::optional<FreePositional> free_positional = {};
  bool operator==(const UnknownWord&) const = default;
};
// A word in subcommand position that names no subcommand.
using UnknownSubcommand = UnknownWord<ErrorKind::UnknownSubcommand>;
// A switch the command does not define.
using UnknownSwitch = UnknownWord<ErrorKind::UnknownSwitch>;
// A plain word that fits no positional.
using UnexpectedArgument = UnknownWord<ErrorKind::UnexpectedArgument>;

// The help page of a command, as the user asked for it or shown for an empty
// command line.
template <ErrorKind Kind>
struct Help {
  static constexpr ErrorKind kind = Kind;
  HelpPage page;
  bool operator==(const Help&) const = default;
};
using HelpRequested = Help<ErrorKind::HelpRequested>;
using HelpOnEmpty = Help<ErrorKind::HelpOnEmpty>;

// The version text, as the user asked for it.
struct Version {
  static constexpr ErrorKind kind = ErrorKind::VersionRequested;
  std::string text;
  bool operator==(const Version&) const = default;
};

// An option whose value is missing.
struct MissingValue {
  static constexpr ErrorKind kind = ErrorKind::MissingValue;
  std::string argument;                  // "--reply-to <REPLY_TO>"
  std::string switch_name;               // "--reply-to", or "-c" when it has no long name
  std::optional<std::string> next_word;  // the word after the switch, read as a switch ("-x"), if any
  std::string option_word;               // with a next word, the word that named the option: "-m", "-ac"
  AsValue as_value = AsValue::Refused;   // what giving `next_word` joined to `option_word` would do
  ValueType type = ValueType::String;
  bool operator==(const MissingValue&) const = default;
};

// A value given to a switch that takes none.
struct UnexpectedValue {
  static constexpr ErrorKind kind = ErrorKind::UnexpectedValue;
  std::string word;
  std::string argument;
  bool operator==(const UnexpectedValue&) const = default;
};

// A switch given twice, or with one it cannot be used with.
struct Conflict {
  static constexpr ErrorKind kind = ErrorKind::ArgumentConflict;
  std::string argument;
  std::string other;  // the one given earlier; empty when `argument` itself was given twice
  bool operator==(const Conflict&) const = default;
};

// Required arguments that were not given.
struct MissingArguments {
  static constexpr ErrorKind kind = ErrorKind::ArgumentMissing;
  std::vector<std::string> arguments;  // as usage names them: "<TARGET>", "--b <B>", "<C>..."
  Needed needed = Needed::All;
  bool operator==(const MissingArguments&) const = default;
};

// A command that needs a subcommand was given none.
struct MissingSubcommand {
  static constexpr ErrorKind kind = ErrorKind::NoSubcommand;
  std::string command_path;  // "vorn live"
  bool operator==(const MissingSubcommand&) const = default;
};

// A positional given a value while an earlier one has none: a command line
// cannot skip a positional.
struct PositionalGap {
  static constexpr ErrorKind kind = ErrorKind::ArgumentMissing;
  std::string argument;  // the positional given, as usage names it: "[FROM]"
  std::string missing;   // the earlier one left out: "<TARGET>"
  bool operator==(const PositionalGap&) const = default;
};

// A value its argument's type refuses; its kind follows from the fault.
struct InvalidValue {
  std::string word;
  std::string argument;
  ValueFault fault = ValueFault::NotUtf8;
  bool operator==(const InvalidValue&) const = default;
};

// What a program finds missing when it converts the matches into its own
// types, although the parse accepted them: the definition and the program
// disagree.

// A required argument, by id, that has no value.
struct UnmatchedArgument {
  static constexpr ErrorKind kind = ErrorKind::ArgumentMissing;
  std::string id;
  bool operator==(const UnmatchedArgument&) const = default;
};

// No subcommand where the program needs one.
struct UnmatchedSubcommand {
  static constexpr ErrorKind kind = ErrorKind::NoSubcommand;
  bool operator==(const UnmatchedSubcommand&) const = default;
};

// A subcommand that the program has no place for.
struct UnhandledSubcommand {
  static constexpr ErrorKind kind = ErrorKind::UnknownSubcommand;
  std::string name;
  bool operator==(const UnhandledSubcommand&) const = default;
};

}  // namespace facts

using ErrorFacts =
    std::variant<facts::UnknownSubcommand, facts::UnknownSwitch, facts::UnexpectedArgument, facts::HelpRequested,
                 facts::HelpOnEmpty, facts::Version, facts::MissingValue, facts::UnexpectedValue, facts::Conflict,
                 facts::MissingArguments, facts::MissingSubcommand, facts::PositionalGap, facts::InvalidValue,
                 facts::UnmatchedArgument, facts::UnmatchedSubcommand, facts::UnhandledSubcommand>;

// The kind of error that `facts` make.
VORN_CMDLINE_API ErrorKind kind_of(const ErrorFacts& facts);

namespace detail {
// The place of `Facts` among the alternatives of ErrorFacts, or none.
template <class Facts, class Alternatives = ErrorFacts>
inline constexpr std::size_t facts_index = std::variant_npos;
template <class Facts, class... Alternatives>
  requires(std::is_same_v<Facts, Alternatives> || ...)
inline constexpr std::size_t facts_index<Facts, std::variant<Alternatives...>> = [] {
  std::size_t at = 0;
  (void)((std::is_same_v<Facts, Alternatives> ? false : (++at, true)) && ...);
  return at;
}();
}  // namespace detail

// `message` as an error of its own on one line: "error: <message>\n", as a
// program shows its own failures beside those of the parse.
VORN_CMDLINE_API StyledText error_line(const StyledText& message);

class VORN_CMDLINE_API ParseError {
 public:
  // An error made of `facts`, of the kind they give, worded by the library.
  explicit ParseError(ErrorFacts facts);
  // The same for facts of one kind, which the library moves into the error:
  // code that makes errors does not compile the making of every kind.
  template <class Facts>
    requires(detail::facts_index<Facts> != std::variant_npos)
  explicit ParseError(Facts facts) : ParseError(detail::facts_index<Facts>, &facts) {}
  // Defined with the library, so that code that passes errors on does not
  // compile the copying and destruction of every kind of facts. Assignment,
  // which little code uses, is compiled where it is used.
  ParseError(const ParseError& other);
  ParseError(ParseError&& other) noexcept;
  ParseError& operator=(const ParseError& other) = default;
  ParseError& operator=(ParseError&& other) noexcept = default;
  ~ParseError();

  // Makes the error render against `command`, called `command_path` in its
  // usage line ("vorn live start").
  ParseError& with_command(const Command& command, std::string_view command_path) &;
  // The same for an error being made, which it passes on without a copy.
  ParseError&& with_command(const Command& command, std::string_view command_path) &&;

  ErrorKind kind() const { return kind_of(facts_); }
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
  // Moves the facts that `facts` points to, alternative number `alternative`
  // of ErrorFacts, into the error.
  ParseError(std::size_t alternative, void* facts);

  ErrorFacts facts_;
  StyledText usage_;
};

}  // namespace cmdline
