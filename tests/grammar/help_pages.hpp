// The help pages kept whole as golden files in tests/grammar/help/, one file
// a page: help_test.cpp compares what each request shows with its file, and
// write_help_pages (run by the vorn_update_generated target) rewrites the
// files from the grammar, so that a change to a help text or to the layout
// shows in the files' diff.
#pragma once

#include <cstddef>
#include <expected>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "outcome.hpp"
#include "vorn/cli.hpp"

namespace grammar_test {

struct HelpPage {
  std::string_view name;           // the file is <name>.txt
  std::vector<std::string> words;  // after "vorn"; they ask for help
  std::size_t width;               // the columns it is laid out at, or 0 for none
};

// The root, `live`, one subcommand with every kind of argument, a leaf of
// `live`, and the root at a terminal's width.
inline const std::vector<HelpPage>& help_pages() {
  static const std::vector<HelpPage> pages = {
      {"root", {"--help"}, 0},
      {"root_at_80_columns", {"--help"}, 80},
      {"live", {"live", "--help"}, 0},
      {"poll", {"poll", "--help"}, 0},
      {"live_fork", {"live", "fork", "--help"}, 0},
  };
  return pages;
}

inline std::string help_page_file(const HelpPage& page) { return std::string(page.name) + ".txt"; }

// Names the page in a test's output.
inline void PrintTo(const HelpPage& page, std::ostream* out) { *out << page.name; }

// The text the page's request shows, or what happened instead when the
// request is not a help request.
inline std::expected<std::string, std::string> shown_help(const HelpPage& page) {
  const auto parsed = vorn::cli::parse_command_line(command_line(page.words));
  if (parsed) return std::unexpected("parsed as " + outcome(page.words));
  const vorn::cli::ParseError& error = parsed.error();
  if (error.kind() != vorn::cli::ErrorKind::HelpRequested) {
    return std::unexpected("refused as " + std::string(vorn::cli::to_string(error.kind())) + ": " + error.message());
  }
  return page.width == 0 ? error.message() : error.render(page.width);
}

}  // namespace grammar_test
