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
// shows, dated `date` (such as "2026-12-17"): name, synopsis, description,
// subcommands, arguments and options with their types, defaults and help
// texts, and the pages of the parent and the children. The root page also
// gives the version, the exit statuses and the environment of the front end.
std::vector<ManPage> man_pages(const cmdline::Command& root, std::string_view date);

}  // namespace vorn::gen
