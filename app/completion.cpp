/*
 * Answers a shell that asks vorn for completions, or prints the script that sets them up. The
 * environment variable and the arguments decide which, and the shell's table row then decides how
 * the request is read and how each offer is written. The inner functions return text or an error
 * message, so only answer_completion_request writes to the streams. Nothing is kept between calls:
 * each answer builds the command definition anew.
 */
#include "completion.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "bash_words.hpp"
#include "program_errors.hpp"
#include "shells.hpp"
#include "vorn/cmdline/complete.hpp"
#include "vorn/cmdline/error.hpp"
#include "vorn/cmdline/escape.hpp"
#include "vorn/cmdline/summary.hpp"
#include "vorn/grammar.hpp"

namespace vorn::app {
namespace {

// The variable that names the shell asking.
constexpr const char* shell_variable = "VORN_COMPLETE";

// The shell called `name`, or none.
const Shell* shell_named(std::string_view name) {
  const auto found = std::ranges::find(shells, name, &Shell::name);
  return found == shells.end() ? nullptr : &*found;
}

// The choices come from the table itself, so a shell added there is named here without another
// change.
facts::UnknownSetting unknown_shell(std::string_view name) {
  facts::UnknownSetting facts{shell_variable, {}, std::string(name)};
  for (const Shell& shell : shells) facts.choices.emplace_back(shell.name);
  return facts;
}

std::string unknown_shell_message(std::string_view name) {
  return cmdline::plain_text(program_message(unknown_shell(name)));
}

void show_error(const cmdline::StyledText& message) {
  std::fputs(cmdline::plain_text(cmdline::error_line(message)).c_str(), stderr);
}

// The words before the cursor and the word at it, and how much of that word
// the shell keeps in place.
struct Request {
  std::vector<std::string> words;
  std::string current;
  // Counts bytes from the front of `current`; it stays 0 when the request is in the Words form.
  std::size_t kept = 0;
};

Request command_line_request(std::span<const std::string> args) {
  Request request;
  if (args.size() < 2) return request;
  request.words = bash_words(args.size() > 2 ? args[2] : std::string());
  // bash_words returns at least one word, even for an empty line, so back() is valid here.
  request.current = std::move(request.words.back());
  request.words.pop_back();
  // The list is empty here when the line holds only the command's own name, still being typed.
  if (!request.words.empty()) request.words.erase(request.words.begin());  // the command itself
  const std::string replaced = bash_unquote(args[1]);
  // With "--message-file=no" at the cursor and "no" to be replaced, 17 - 2 = 15 bytes are kept:
  // "--message-file=". When the word does not end in the replaced text, nothing counts as kept.
  if (request.current.ends_with(replaced)) request.kept = request.current.size() - replaced.size();
  return request;
}

Request words_request(std::span<const std::string> args) {
  Request request;
  if (args.size() < 2) return request;
  // With two arguments this range is empty and the second is the word at the cursor.
  request.words.assign(args.begin() + 1, args.end() - 1);
  request.current = args.back();
  return request;
}

Request request_of(RequestForm form, std::span<const std::string> args) {
  switch (form) {
    case RequestForm::CommandLine:
      return command_line_request(args);
    case RequestForm::Words:
      return words_request(args);
  }
  return {};
}

std::string offered_word(OfferForm form, const cmdline::Candidate& candidate) {
  const std::string_view text = candidate.text;
  switch (form) {
    case OfferForm::Word:
      return std::string(text);
    case OfferForm::ZshDescribe:
      return zsh_item(text, cmdline::summary(candidate.description));
    case OfferForm::WordTabDescription:
      if (candidate.description.empty()) return std::string(text);
      return std::string(text) + '\t' +
             cmdline::escaped(cmdline::summary(candidate.description), cmdline::EscapeTarget::CompletionMenu);
  }
  return {};
}

std::string answer(OfferForm form, const Request& request) {
  // The answer is framed in lines and echoes the word at the cursor, so a
  // word holding a line break is answered with nothing.
  if (request.current.find('\n') != std::string::npos) return "none\n\n\n\n\n";
  const cmdline::Definition definition = cli::build_command();
  const cmdline::Completion completion = cmdline::complete(definition.root(), request.words, request.current);
  const std::string_view current = request.current;
  const std::string_view kept = current.substr(0, request.kept);
  const bool files = completion.directive == cmdline::Directive::Files;
  std::string out = files ? "files\n" : "none\n";
  // The two lines from here are the word at the cursor cut at value_start. Both are written even
  // when empty, because the reader tells the first five lines apart by position.
  out += std::string(files ? current.substr(0, completion.value_start) : "") + '\n';
  out += std::string(files ? current.substr(completion.value_start) : "") + '\n';
  out += std::string(kept) + '\n';
  out += cmdline::escaped(completion.value_description, cmdline::EscapeTarget::CompletionMenu) + '\n';
  for (const cmdline::Candidate& candidate : completion.candidates) {
    // Such a candidate would spread over two lines and read as two offers.
    if (candidate.text.find('\n') != std::string::npos) continue;
    out += offered_word(form, candidate) + '\n';
  }
  return out;
}

}  // namespace

std::string zsh_item(std::string_view word, std::string_view description) {
  // The word is escaped before the separator is added, so the ':' appended below stays bare.
  std::string out = cmdline::escaped(word, cmdline::EscapeTarget::ZshWord);
  if (description.empty()) return out;
  out += ':';
  cmdline::append_escaped(out, description, cmdline::EscapeTarget::CompletionMenu);
  return out;
}

std::expected<std::string, std::string> completion_answer(std::string_view shell, std::span<const std::string> args) {
  const Shell* known = shell_named(shell);
  if (known == nullptr) return std::unexpected(unknown_shell_message(shell));
  return answer(known->offer, request_of(known->request, args));
}

std::expected<std::string_view, std::string> completion_script(std::string_view shell) {
  const Shell* known = shell_named(shell);
  if (known == nullptr) return std::unexpected(unknown_shell_message(shell));
  return known->script;
}

// Needs at least argument zero in `args`: the marker test reads args[1] for every size but 1. main
// adds an empty word when there is none.
std::optional<ExitStatus> answer_completion_request(std::span<const std::string> args) {
  const char* shell = std::getenv(shell_variable);
  if (shell == nullptr) return std::nullopt;
  std::expected<std::string, std::string> text;
  if (args.size() == 1) {
    const auto script = completion_script(shell);
    if (script) {
      text = std::string(*script);
    } else {
      text = std::unexpected(script.error());
    }
  } else if (args[1] == completion_marker) {
    std::vector<std::string> request(args.begin(), args.end());
    // Argument zero stays in front, since both request readers start at index 1.
    request.erase(request.begin() + 1);
    text = completion_answer(shell, request);
  } else {
    return std::nullopt;
  }
  if (!text) {
    show_error({{cmdline::Style::Plain, text.error()}});
    return ExitStatus::Refused;
  }
  // fwrite may only fill the buffer, so the flush is what brings a failed write to light while the
  // exit status can still report it.
  if (std::fwrite(text->data(), 1, text->size(), stdout) != text->size() || std::fflush(stdout) != 0) {
    show_error(program_message(facts::OutputNotWritten{std::strerror(errno)}));
    return ExitStatus::OutputFailed;
  }
  return ExitStatus::Ok;
}

}  // namespace vorn::app
