// The man pages of a command tree, in roff.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vorn/cmdline/command.hpp"

namespace vorn::gen {

struct ManPage {
  std::string file_name;  // "vorn-live-fork.1"
  std::string text;
};

// One section-1 page for `root` and for every command below it that help
// shows, dated `date` (such as "2026-12-17"): a summary on the NAME line (for
// whatis), synopsis, the description where it adds to the summary,
// subcommands, arguments and options with their types, defaults and help
// texts, the exit statuses, and the pages one step away. The root page also
// says what this program does with a command line, and gives the version,
// the environment of the front end and examples. Commands to type and what a
// command prints stand whole on lines of their own; names between backquotes
// in the texts are in the code style.
std::vector<ManPage> man_pages(const cmdline::Command& root, std::string_view date);

}  // namespace vorn::gen
