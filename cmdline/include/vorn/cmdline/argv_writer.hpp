// The way back from values to words: an argument vector that `parse` reads as
// exactly the values it was written from, for programs that start other
// programs (or themselves) from typed values instead of pasted strings.
#pragma once

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "vorn/cmdline/command.hpp"
#include "vorn/cmdline/error.hpp"
#include "vorn/cmdline/export.hpp"

namespace cmdline {

// Writes one command line, command level by command level. A level's switches
// come first, each as one word (`--name=value`, `--name`, or `-c` forms for a
// switch without a long name), so that a value beginning with '-' stays a
// value; its positionals follow in their order, after a `--` when one of them
// would otherwise read as a switch or a subcommand name.
class VORN_CMDLINE_API ArgvWriter {
 public:
  // Starts the vector with argument zero `program`, at the command `root`,
  // which must outlive the writer.
  ArgvWriter(const Command& root, std::string_view program);

  // Writes the name of the current command's subcommand `name` and moves to
  // it. Stops the program when there is no such subcommand or when the
  // current command has been given a positional (its words would take the name).
  void subcommand(std::string_view name);

  // Gives the current command's argument `id` the value `text`: a switch as
  // its word, a positional in its place (a trailing list takes one call per
  // word). Fails, writing nothing, when no command line can carry the value:
  // with the parser's own error for a value the argument's type refuses
  // (BadText, BadNumber, BadValue), BadValue for a NUL byte, which no process
  // argument holds, and ArgumentMissing for a positional whose predecessor
  // was left out. Stops the program when `id` is not a non-flag argument of
  // the current command, a switch is given twice, or a positional is given
  // out of order.
  std::expected<void, ParseError> value(std::string_view id, std::string_view text);

  // Gives the current command's flag `id`. Stops the program when `id` is no
  // flag of it or was given already.
  void flag(std::string_view id);

  // The finished vector, argument zero first.
  std::vector<std::string> finish() &&;

 private:
  const Arg& find_arg(std::string_view id) const;
  void write_switch(const Arg& arg, std::string_view text);
  std::expected<void, ParseError> add_positional(const Arg& arg, std::string_view text);
  ParseError attach(ParseError error) const;

  const Command* command_;
  std::string path_;  // "vorn live start": names the command in errors' usage lines
  std::vector<std::string> words_;
  // The current command's positional words, written after its switches.
  std::vector<std::string> positional_words_;
  std::vector<const Arg*> switches_given_;  // the current command's, each at most once
  std::size_t next_positional_ = 0;  // number of the positional expected next
  bool trailing_open_ = false;       // the trailing list has its first word
  bool separator_needed_ = false;
};

}  // namespace cmdline
