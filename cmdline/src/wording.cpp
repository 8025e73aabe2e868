#include "wording.hpp"

#include <array>
#include <string_view>

#include "text.hpp"
#include "wrap.hpp"

namespace cmdline::detail {
namespace {

// Why a value was refused, by ValueFault.
constexpr std::array<std::string_view, 7> fault_reasons = {
    "the value is not valid UTF-8",
    "a path cannot be empty",
    "expected decimal digits with an optional leading '+'",
    "expected decimal digits with an optional leading '+' or '-'",
    "the number is larger than 18446744073709551615",
    "the number is not in the range 0 to 4294967295",
    "a process argument cannot hold a NUL byte",
};

// What an option of each ValueType takes as its value.
constexpr std::array<std::string_view, 5> value_descriptions = {
    "text in UTF-8",
    "a whole number from 0 up",
    "a whole number from 0 to 4294967295",
    "a path that is not empty",
    "no value",
};

static_assert(fault_reasons.size() == static_cast<std::size_t>(ValueFault::NulByte) + 1);
static_assert(value_descriptions.size() == static_cast<std::size_t>(ValueType::Flag) + 1);

template <class Enum, std::size_t N>
std::string_view lookup(const std::array<std::string_view, N>& table, Enum value) {
  return table.at(static_cast<std::size_t>(value));
}

// Builds a sentence piece by piece.
class Words {
 public:
  Words& text(std::string_view words) { return add(Style::Plain, words); }
  Words& offending(std::string_view word) { return add(Style::Offending, readable(word)); }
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

StyledText words_of(ErrorKind, const facts::Message& facts) { return Words().text(facts.text).done(); }

StyledText words_of(ErrorKind, const HelpPage& page) { return layout_help(page, 0); }

StyledText words_of(ErrorKind kind, const facts::UnknownWord& facts) {
  if (kind == ErrorKind::UnknownSubcommand) {
    return Words().text("unrecognized subcommand '").offending(facts.word).text("'").done();
  }
  return Words().text("unexpected argument '").offending(facts.word).text("' found").done();
}

StyledText words_of(ErrorKind, const facts::MissingValue& facts) {
  return Words().text("a value is required for '").literal(facts.argument).text("' but none was supplied").done();
}

StyledText words_of(ErrorKind, const facts::UnexpectedValue& facts) {
  return Words()
      .text("unexpected value ")
      .value_for(facts.word, facts.argument)
      .text(" found; no more were expected")
      .done();
}

StyledText words_of(ErrorKind, const facts::Conflict& facts) {
  Words words;
  words.text("the argument '").literal(facts.argument);
  if (facts.other.empty()) return words.text("' cannot be used more than once").done();
  return words.text("' cannot be used with '").literal(facts.other).text("'").done();
}

StyledText words_of(ErrorKind, const facts::MissingArguments& facts) {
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

StyledText words_of(ErrorKind, const facts::MissingSubcommand& facts) {
  return Words().text("'").literal(facts.command_path).text("' requires a subcommand but none was provided").done();
}

StyledText words_of(ErrorKind, const facts::PositionalGap& facts) {
  return Words()
      .text("a value for '")
      .literal(facts.argument)
      .text("' needs one for '")
      .literal(facts.missing)
      .text("' before it")
      .done();
}

StyledText words_of(ErrorKind, const facts::InvalidValue& facts) {
  return Words()
      .text("invalid value ")
      .value_for(facts.word, facts.argument)
      .text(": ")
      .text(lookup(fault_reasons, facts.fault))
      .done();
}

StyledText tip_of(ErrorKind kind, const facts::UnknownWord& facts) {
  if (facts.suggestion.empty()) return {};
  const std::string_view what = kind == ErrorKind::UnknownSubcommand ? "subcommand" : "argument";
  return Words().text("a similar ").text(what).text(" exists: '").suggestion(facts.suggestion).text("'").done();
}

// The word after an option was read as a switch: how to give it as the value
// instead, or what the option takes when that word would not do.
StyledText tip_of(ErrorKind, const facts::MissingValue& facts) {
  if (!facts.next_word) return {};
  if (!facts.next_word_fits) {
    return Words()
        .text("'")
        .literal(facts.switch_name)
        .text("' takes ")
        .text(lookup(value_descriptions, facts.type))
        .done();
  }
  // A long switch takes its value after '='; a short one right after its letter.
  const std::string_view joiner = facts.switch_name.starts_with("--") ? "=" : "";
  return Words()
      .text("to pass '")
      .offending(*facts.next_word)
      .text("' as the value, use '")
      .suggestion(facts.switch_name + std::string(joiner) + readable(*facts.next_word))
      .text("'")
      .done();
}

template <class Facts>
StyledText tip_of(ErrorKind, const Facts&) {
  return {};
}

// "<label> <text>".
StyledText labelled(Style style, std::string_view label, const StyledText& text) {
  StyledText line{{style, std::string(label)}, {Style::Plain, " "}};
  append(line, text);
  return line;
}

}  // namespace

StyledText message_words(ErrorKind kind, const ErrorFacts& facts) {
  return std::visit([kind](const auto& f) { return words_of(kind, f); }, facts);
}

StyledText tip_words(ErrorKind kind, const ErrorFacts& facts) {
  return std::visit([kind](const auto& f) { return tip_of(kind, f); }, facts);
}

StyledText error_text(const ParseError& error, std::size_t width) {
  StyledText out;
  if (error.is_request() || error.kind() == ErrorKind::HelpOnEmpty) {
    if (const auto* page = std::get_if<HelpPage>(&error.facts())) return layout_help(*page, width);
    wrap(out, message_words(error.kind(), error.facts()), {0, 0, width});
    if (out.empty() || !out.back().text.ends_with('\n')) append(out, Style::Plain, "\n");
    return out;
  }
  wrap_labelled(out, labelled(Style::Error, "error:", message_words(error.kind(), error.facts())), width);
  append(out, Style::Plain, "\n\n");
  if (StyledText tip = tip_words(error.kind(), error.facts()); !tip.empty()) {
    wrap_labelled(out, labelled(Style::Tip, "tip:", tip), width);
    append(out, Style::Plain, "\n\n");
  }
  if (!error.usage_line().empty()) {
    wrap_labelled(out, error.usage_line(), width);
    append(out, Style::Plain, "\n\n");
  }
  wrap(out, Words().text("For more information, try '").literal("--help").text("'.").done(), {0, 0, width});
  append(out, Style::Plain, "\n");
  return out;
}

}  // namespace cmdline::detail
