// The completion protocol of `vorn`: the installed shell scripts run vorn
// with VORN_COMPLETE set to their shell and "--complete-request" as the first
// word, and vorn answers with what may stand at the cursor instead of parsing
// (the grammar gains nothing). A vorn that does not know the protocol refuses
// that word, so it never runs the command line being typed.
//
// Request, after argument zero and the marker, in the form of the shell's
// row (shells.hpp):
//   CommandLine  WORD LINE (bash): LINE is the command line up to the cursor
//                (COMP_LINE cut at COMP_POINT), WORD the part of the word at
//                the cursor that bash will replace (what it passes a
//                completion function as $2; it begins after the last '=' or ':').
//   Words        the words after the command up to the cursor, unquoted; the
//                last one is the word at the cursor, empty for a new word.
// Answer, one item a line, never coloured or wrapped:
//   1  "files" when file names are to be completed besides, else "none"
//   2  the part of the word at the cursor before the file name ("--message-file=")
//   3  the file name begun
//   4  the part of the word the shell keeps in place (bash: before WORD),
//      which the script takes off every word offered; empty for Words
//   5  what the value at the cursor wants, where the word is (or may be) a
//      value: "<TIMEOUT>: a whole number from 0 up", for a shell that can
//      say so beside (or instead of) the words offered; else empty
//   6… the words offered, in the form of the shell's row: the word alone
//      (bash); "word:description" as _describe reads it (zsh);
//      "word<TAB>description" (fish, elvish, nu)
#pragma once

#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "exit_status.hpp"

namespace vorn::app {

// The word that starts a completion request, after argument zero.
inline constexpr std::string_view completion_marker = "--complete-request";

// When VORN_COMPLETE is set and `args` (argument zero first) starts with the
// marker, answers the request on standard output; when it is set and `args`
// holds argument zero alone, prints that shell's completion script, which
// sets completion up when sourced (`source <(VORN_COMPLETE=bash vorn)`).
// Returns the exit status: Ok, or Refused with an error on standard error
// when VORN_COMPLETE names no shell known here, or OutputFailed when the
// output cannot be written. None otherwise: the command line is parsed as usual.
std::optional<ExitStatus> answer_completion_request(std::span<const std::string> args);

// The answer to the request in `args` (argument zero first, the marker left
// out) for the shell named `shell` ("bash"), or the error message when no
// shell of the table has that name.
std::expected<std::string, std::string> completion_answer(std::string_view shell, std::span<const std::string> args);

// The line of a zsh answer that offers `word`: "word:description" as
// _describe reads it, with ':' and '\' in the word escaped by a backslash
// and the description on one line (no description: the word alone).
std::string zsh_item(std::string_view word, std::string_view description);

// The completion script of the shell named `shell` ("bash"), or the error
// message when no shell of the table has that name.
std::expected<std::string_view, std::string> completion_script(std::string_view shell);

}  // namespace vorn::app
