// Rewrites the golden help pages (help_pages.hpp) in the folder given, one
// file a page, from what the grammar shows today. Run by the
// vorn_update_generated target; help_test.cpp fails until it has been run
// after a change to a page.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "help_pages.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argc > 0 ? argv[0] : "write_help_pages");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  int status = 0;
  for (const grammar_test::HelpPage& page : grammar_test::help_pages()) {
    const std::filesystem::path file = dir / grammar_test::help_page_file(page);
    const auto shown = grammar_test::shown_help(page);
    if (!shown) {
      std::fprintf(stderr, "%s: the request shows no help: %s\n", file.string().c_str(), shown.error().c_str());
      status = 1;
      continue;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << *shown;
    out.close();
    if (!out) {
      std::fprintf(stderr, "%s: cannot be written\n", file.string().c_str());
      status = 1;
    }
  }
  return status;
}
