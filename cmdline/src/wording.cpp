#include "wording.hpp"

#include <array>
#include <string>
#include <string_view>

#include "vorn/cmdline/built_ins.hpp"
#include "vorn/cmdline/escape.hpp"
#include "vorn/cmdline/unicode.hpp"
#include "vorn/cmdline/utf8.hpp"
#include "long_words.hpp"
#include "wrap.hpp"

namespace cmdline::detail {
namespace {

// Why a value was refused.
std::string_view fault_reason(ValueFault fault) {
  switch (fault) {
    case ValueFault::NotUtf8:
    case ValueFault::PathNotUtf8: return "the value is not valid UTF-8";
    case ValueFault::EmptyPath: return "a path cannot be empty";
    case ValueFault::NotDigits: return "expected decimal digits with an optional leading '+'";
    case ValueFault::NotSignedDigits: return "expected decimal digits with an optional leading '+' or '-'";
    case ValueFault::AboveU64: return "the number is larger than 18446744073709551615";
    case ValueFault::OutsideU32: return "the number is not in the range 0 to 4294967295";
    case ValueFault::NulByte: return "a process argument cannot hold a NUL byte";
  }
  return {};
}

// What an option of each ValueType takes as its value.
constexpr std::array<std::string_view, 5> value_descriptions = {
    "text in UTF-8",
    "a whole number from 0 up",
    "a whole number from 0 to 4294967295",
    "a path that is not empty",
    "no value",
};

static_assert(value_descriptions.size() == static_cast<std::size_t>(ValueType::Flag) + 1);

template <class Enum, std::size_t N>
std::string_view lookup(const std::array<std::string_view, N>& table, Enum value) {
  return table.at(static_cast<std::size_t>(value));
}

// Builds a sentence piece by piece.
class Words {
 public:
  Words& text(std::string_view words) { return add(Style::Plain, words); }
  Words& offending(std::string_view word) { return add(Style::Offending, escaped(word, EscapeTarget::Message)); }
  Words& literal(std::string_view name) { return add(Style::Literal, name); }
  Words& suggestion(std::string_view name) { return add(Style::Suggestion, name); }
  // "'<word>' for '<argument>'"
  Words& value_for(std::string_view word, std::string_view argument) {
    return text("'").offending(word).text("' for '").literal(argument).text("'");
  }
  Words& add(Style style, std::string_view words) {
    append(out_, style, words);
    return *this;
  }
  StyledText done() { return std::move(out_); }

 private:
  StyledText out_;
};

StyledText words_of(const facts::Version& facts) { return Words().text(facts.text).done(); }

template <ErrorKind Kind>
StyledText words_of(const facts::Help<Kind>& facts) {
  return layout_help(facts.page, 0);
}

StyledText words_of(const facts::UnknownSubcommand& facts) {
  return Words().text("unrecognized subcommand '").offending(facts.word).text("'").done();
}

template <ErrorKind Kind>
StyledText words_of(const facts::UnknownWord<Kind>& facts) {
  return Words().text("unexpected argument '").offending(facts.word).text("' found").done();
}

StyledText words_of(const facts::MissingValue& facts) {
  return Words().text("a value is required for '").literal(facts.argument).text("' but none was supplied").done();
}

StyledText words_of(const facts::UnexpectedValue& facts) {
  return Words()
      .text("unexpected value ")
      .value_for(facts.word, facts.argument)
      .text(" found; no more were expected")
      .done();
}

StyledText words_of(const facts::Conflict& facts) {
  Words words;
  words.text("the argument '").literal(facts.argument);
  if (facts.other.empty()) return words.text("' cannot be used more than once").done();
  return words.text("' cannot be used with '").literal(facts.other).text("'").done();
}

StyledText words_of(const facts::MissingArguments& facts) {
  const bool one_of = facts.needed == Needed::OneOf;
  Words words;
  words.text("the following required arguments were not provided: ");
  if (one_of) words.text("<");
  for (std::size_t i = 0; i < facts.arguments.size(); ++i) {
    if (i > 0) words.text(one_of ? "|" : ", ");
    words.literal(facts.arguments[i]);
  }
  if (one_of) words.text(">");
  return words.done();
}

StyledText words_of(const facts::MissingSubcommand& facts) {
  return Words().text("'").literal(facts.command_path).text("' requires a subcommand but none was provided").done();
}

StyledText words_of(const facts::PositionalGap& facts) {
  return Words()
      .text("a value for '")
      .literal(facts.argument)
      .text("' needs one for '")
      .literal(facts.missing)
      .text("' before it")
      .done();
}

StyledText words_of(const facts::InvalidValue& facts) {
  return Words()
      .text("invalid value ")
      .value_for(facts.word, facts.argument)
      .text(": ")
      .text(fault_reason(facts.fault))
      .done();
}

StyledText words_of(const facts::UnmatchedArgument& facts) {
  return Words().text("the following required argument was not provided: ").text(facts.id).done();
}

StyledText words_of(const facts::UnmatchedSubcommand&) {
  return Words().text("a subcommand is required but one was not provided").done();
}

StyledText words_of(const facts::UnhandledSubcommand& facts) {
  return Words().text("the subcommand '").text(facts.name).text("' wasn't recognized").done();
}

// "'<name>' takes <what values of `type` are>"
StyledText what_it_takes(std::string_view name, ValueType type) {
  return Words().text("'").literal(name).text("' takes ").text(value_words(type)).done();
}

// Whether `word` is shown as it is: valid UTF-8 of printable code points only,
// so that a copy of it from the terminal gives the word back.
bool shows_as_itself(std::string_view word) {
  for (std::size_t pos = 0; pos < word.size();) {
    const CodePoint c = decode_utf8(word, pos);
    if (c.length == 0 || !is_printable(c.value)) return false;
    pos += c.length;
  }
  return true;
}

template <ErrorKind Kind>
StyledText tip_of(const facts::UnknownWord<Kind>& facts) {
  if (!facts.suggestion.empty()) {
    const std::string_view what = Kind == ErrorKind::UnknownSubcommand ? "subcommand" : "argument";
    return Words().text("a similar ").text(what).text(" exists: '").suggestion(facts.suggestion).text("'").done();
  }
  // A value that starts with '-' is read as a switch unless '--' ends the switches before it.
  if (!facts.free_positional) return {};
  const facts::FreePositional& free = *facts.free_positional;
  switch (free.as_value) {
    case AsValue::Refused: return what_it_takes(free.argument, free.type);
    case AsValue::Misread: return {};
    case AsValue::Accepted: break;
  }
  return Words()
      .text("to pass '")
      .offending(free.word)
      .text("' as a value, put '")
      .literal("--")
      .text("' before it")
      .done();
}

// `value` in one word with the option that lacks it: a cluster that ends in
// the option ("-ac") takes it right after, keeping the switches before it;
// else the option's switch does, a long one after '='.
std::string joined_to_option(const facts::MissingValue& facts, std::string_view value) {
  const std::string_view word = facts.option_word;
  if (!word.starts_with("--") && word.size() > 2) return std::string(word) + std::string(value);
  const std::string_view name = facts.switch_name;
  return std::string(name) + (name.starts_with("--") ? "=" : "") + std::string(value);
}

// The word after an option was read as a switch: how to give it as the value
// instead, or what the option takes when that word would not do. The form to
// paste is offered only for a word that shows as itself, so that pasting it
// gives the word back; any other word is to be typed after the switch.
StyledText tip_of(const facts::MissingValue& facts) {
  if (!facts.next_word) return {};
  switch (facts.as_value) {
    case AsValue::Refused: return what_it_takes(facts.switch_name, facts.type);
    case AsValue::Misread: return {};
    case AsValue::Accepted: break;
  }
  Words words;
  words.text("to pass '").offending(*facts.next_word).text("' as the value, ");
  if (!shows_as_itself(*facts.next_word)) {
    return words.text("put it right after '").literal(joined_to_option(facts, "")).text("'").done();
  }
  const std::string form = joined_to_option(facts, *facts.next_word);
  return words.text("use '").suggestion(escaped(form, EscapeTarget::ShellQuoted)).text("'").done();
}

template <class Facts>
StyledText tip_of(const Facts&) {
  return {};
}

// The help page among `facts`, if they hold one.
const HelpPage* help_page_of(const ErrorFacts& facts) {
  if (const auto* help = std::get_if<facts::HelpRequested>(&facts)) return &help->page;
  if (const auto* help = std::get_if<facts::HelpOnEmpty>(&facts)) return &help->page;
  return nullptr;
}

// "<label> <text>".
StyledText labelled(Style style, std::string_view label, const StyledText& text) {
  StyledText line{{style, std::string(label)}, {Style::Plain, " "}};
  append(line, text);
  return line;
}

// "error: <message>".
StyledText labelled_error(const StyledText& message) { return labelled(Style::Error, "error:", message); }

}  // namespace

std::string_view value_words(ValueType type) { return lookup(value_descriptions, type); }

StyledText error_line(const StyledText& message) {
  StyledText line = labelled_error(message);
  append(line, Style::Plain, "\n");
  return line;
}

StyledText message_words(const ErrorFacts& facts) {
  return std::visit([](const auto& f) { return words_of(f); }, facts);
}

StyledText tip_words(const ErrorFacts& facts) {
  return std::visit([](const auto& f) { return tip_of(f); }, facts);
}

StyledText error_text(const ParseError& error, std::size_t width) {
  StyledText out;
  if (error.is_request() || error.kind() == ErrorKind::HelpOnEmpty) {
    if (const HelpPage* page = help_page_of(error.facts())) return layout_help(*page, width);
    wrap(out, message_words(error.facts()), {0, 0, width});
    if (out.empty() || !out.back().text.ends_with('\n')) append(out, Style::Plain, "\n");
    return out;
  }
  // Words too long to echo whole at this width are cut in the middle.
  const ShortenedFacts shown(error.facts(), width);
  wrap_labelled(out, labelled_error(shown.with_sizes(message_words(shown.facts()))), width);
  append(out, Style::Plain, "\n\n");
  if (StyledText tip = shown.with_sizes(tip_words(shown.facts())); !tip.empty()) {
    wrap_labelled(out, labelled(Style::Tip, "tip:", tip), width);
    append(out, Style::Plain, "\n\n");
  }
  if (!error.usage_line().empty()) {
    wrap_labelled(out, error.usage_line(), width);
    append(out, Style::Plain, "\n\n");
  }
  const std::string help = "--" + std::string(help_switch.long_name);
  wrap(out, Words().text("For more information, try '").literal(help).text("'.").done(), {0, 0, width});
  append(out, Style::Plain, "\n");
  return out;
}

}  // namespace cmdline::detail
