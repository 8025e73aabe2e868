// The shells whose command lines vorn completes, one row each, as
// app/completion/shells.cmake states them: what completion answers for, the
// scripts it prints, and what the documents say to set it up.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vorn::app {

// How a shell's script asks for completion (see completion.hpp).
enum class RequestForm : std::uint8_t {
  CommandLine,  // the word bash replaces and the command line up to the cursor
  Words,        // the words up to the cursor, unquoted
};

// How an answer offers a word.
enum class OfferForm : std::uint8_t {
  Word,                // the word alone
  ZshDescribe,         // "word:description" as zsh's _describe reads it
  WordTabDescription,  // "word<TAB>description"
};

struct Shell {
  std::string_view name;  // "bash": what VORN_COMPLETE is set to
  RequestForm request;
  OfferForm offer;
  std::string_view script_file;   // "vorn.bash", in app/completion/
  std::string_view script;        // its bytes, as vorn was built
  std::string_view setup_line;    // "source <(VORN_COMPLETE=bash vorn)"
  std::string_view after;         // what must run before that line ("compinit"); empty for nothing
  std::string_view startup_file;  // "~/.bashrc"
  // Where the script is installed, below the data folder (share/):
  // "bash-completion/completions/vorn"; empty when it is not installed.
  std::string_view installed_as;
};

// Every shell, in the order of the rows.
extern const std::span<const Shell> shells;

}  // namespace vorn::app
