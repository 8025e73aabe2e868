/*
 * Builds one styled sentence per failure. program_message picks the failure_words overload for the
 * alternative held; that overload chains pieces onto a Sentence, each with its style, and takes
 * the text out with done.
 */
#include "program_errors.hpp"

#include <cstddef>
#include <string_view>
#include <utility>

#include "vorn/cmdline/escape.hpp"

namespace vorn::app {
namespace {

using cmdline::Style;
using cmdline::StyledText;

// A sentence built piece by piece.
class Sentence {
 public:
  Sentence& text(std::string_view words) { return add(Style::Plain, words); }
  // Takes the raw word: escaping happens here, so a caller that escaped first would do it twice.
  Sentence& offending(std::string_view word) {
    return add(Style::Offending, cmdline::escaped(word, cmdline::EscapeTarget::Message));
  }
  Sentence& literal(std::string_view name) { return add(Style::Literal, name); }
  // Moves the text out, so it comes last in a chain.
  StyledText done() { return std::move(out_); }

 private:
  Sentence& add(Style style, std::string_view words) {
    cmdline::append(out_, style, words);
    return *this;
  }
  StyledText out_;
};

StyledText failure_words(const facts::OutputNotWritten& facts) {
  return Sentence().text("cannot write to standard output: ").text(facts.reason).done();
}

StyledText failure_words(const facts::FileNotWritten& facts) {
  return Sentence().text("cannot write '").offending(facts.path).text("'").done();
}

StyledText failure_words(const facts::NoCommandGiven&) { return Sentence().text("no subcommand was given").done(); }

StyledText failure_words(const facts::UnknownSetting& facts) {
  Sentence words;
  words.text(facts.name).text(" must be ");
  for (std::size_t i = 0; i < facts.choices.size(); ++i) {
    // Written before each choice but the first: three choices read "bash, zsh or fish", two "bash
    // or zsh".
    if (i > 0) words.text(i + 1 == facts.choices.size() ? " or " : ", ");
    words.literal(facts.choices[i]);
  }
  return words.text(", not '").offending(facts.value).text("'").done();
}

}  // namespace

StyledText program_message(const ProgramFacts& facts) {
  // An alternative without an overload of its own fails to compile here.
  return std::visit([](const auto& f) { return failure_words(f); }, facts);
}

}  // namespace vorn::app
