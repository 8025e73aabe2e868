// Completion of a command line: what may stand at the cursor, read from the
// definition by the same matcher that parses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vorn/cmdline/command.hpp"
#include "vorn/cmdline/export.hpp"

namespace cmdline {

// One word that may replace the word being completed.
struct Candidate {
  std::string text;              // "list", "--timeout", "-m"
  std::string_view description;  // the subcommand's about or the switch's help; may be empty

  bool operator==(const Candidate&) const = default;
};

// What the shell should offer besides the candidates.
enum class Directive : std::uint8_t {
  Nothing,  // the candidates alone
  Files,    // file names too: the word is (or ends in) a path value
};

struct Completion {
  std::vector<Candidate> candidates;
  Directive directive = Directive::Nothing;
  // With Files: where the file name starts in the word being completed (after
  // "--file=" or "-f"); 0 when the whole word is a file name.
  std::size_t value_start = 0;
  // Where the word at the cursor is, or may be, an argument's value: what
  // that value wants, its placeholder and its type as errors word it
  // ("<TIMEOUT>: a whole number from 0 up"), for a shell to show; empty
  // elsewhere.
  std::string value_description;

  bool operator==(const Completion&) const = default;
};

// What may replace `current`, the word at the cursor (empty when the cursor
// starts a new word), after `words`, the words before it (argument zero left
// out), read against `root`. Candidates start with `current`, in the order
// help lists them: the visible subcommands and `help` where a subcommand may
// stand; switches (both forms, -h/--help, and -V/--version where the command
// has a version) where a switch may stand and `current` starts with '-', or
// where nothing else may; never a switch given already, a hidden subcommand
// or an alias, though such a name typed in full is understood. A value
// completes as its type says: a path as a file name, anything else not at all;
// any value is described.
// Nothing is offered after a word the parse refuses. Descriptions view texts
// of `root`. Pure: reads nothing but its arguments.
VORN_CMDLINE_API Completion complete(const Command& root, std::span<const std::string> words, std::string_view current);

}  // namespace cmdline
