/*
 * Builds the passages that describe the program around the grammar. The example's output is
 * obtained by parsing its words and rendering the resulting command, and the exit status comes
 * from the shared table, so both follow the code when it changes. An example that stops parsing
 * ends the generator instead of yielding a document.
 */
#include "front_end_notes.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "exit_status.hpp"
#include "shell_setup.hpp"
#include "vorn/cli.hpp"

namespace vorn::gen {
namespace {

// The command line that the description shows with what vorn prints for it.
const std::vector<std::string> printed_example{"vorn", "send", "bob"};

// Words are joined by single spaces and not quoted, so a word that holds a space would read as
// two.
std::string command_line_of(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// What vorn prints for `words`, a command line that parses: the single-line
// rendering of its command.
std::string printed_for(const std::vector<std::string>& words) {
  // Both the parse result and the command inside it are tested before the dereference below.
  const auto parsed = cli::parse_command_line(words);
  if (!parsed || !parsed->command) {
    std::fprintf(stderr, "vorn_gen: the example '%s' does not parse to a command\n", command_line_of(words).c_str());
    // Aborting here, while the text is still being built, keeps a document with an empty example
    // from being returned to the caller.
    std::abort();
  }
  return cli::debug_string(*parsed->command);
}

}  // namespace

// One sentence runs through all five parts, with the command and its output as literals between
// the running pieces. Both literals derive from `printed_example`, so the command shown is the one
// parsed.
Passage what_the_program_does() {
  return {
      running("This program checks a command line against the grammar of vorn and prints, on standard output, the "
              "command it parses to, on one line. It runs nothing. For example,"),
      literal(command_line_of(printed_example)),
      running("prints"),
      literal(printed_for(printed_example)),
      running("and exits with status " + std::to_string(app::exit_code(app::ExitStatus::Ok)) +
              ": no message is sent. The commands below and their pages say what each command means; this "
              "program only parses it."),
  };
}

// The terms are string literals, so the views in the returned notes stay valid. The last entry
// takes its text from the shell set-up code.
std::vector<Note> environment_variables() {
  return {
      {"COLUMNS",
       {running("The width at which help and errors are laid out, taken as given when it is a positive number. "
                "Otherwise the terminal's width, at most 100 columns, when the stream is a terminal, and 100 "
                "columns when it is a pipe or a file.")}},
      {"TERM", {running("Help and errors are coloured only on a terminal whose TERM is set and not dumb.")}},
      {"NO_COLOR",
       {running("When set and not empty, help and errors are never coloured; this wins over every other variable.")}},
      {"CLICOLOR", {running("When 0, help and errors are not coloured, unless CLICOLOR_FORCE is set and not 0.")}},
      {"CLICOLOR_FORCE",
       {running("When set and not 0, help and errors are coloured even when the stream is not a terminal or TERM "
                "is unset or dumb.")}},
      {"VORN_COMPLETE", complete_variable_meaning()},
  };
}

}  // namespace vorn::gen
