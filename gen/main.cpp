// Build-time tool: writes the documents derived from the grammar, or checks
// that a committed copy of one is current.
//
//   vorn_gen man DIR                 the man pages, one DIR/<name>.1 per command
//   vorn_gen json|markdown|dictionary FILE
//   vorn_gen check json|markdown|dictionary FILE
//                                    fails, saying how to regenerate it, when
//                                    FILE differs from what would be written
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include "fuzz_dictionary.hpp"
#include "grammar_json.hpp"
#include "man_pages.hpp"
#include "markdown_reference.hpp"
#include "page_date.hpp"
#include "program_errors.hpp"
#include "vorn/cmdline/error.hpp"
#include "vorn/grammar.hpp"

namespace {

struct Document {
  std::string_view kind;
  std::string (*make)(const cmdline::Command& root);
};

constexpr Document documents[] = {
    {"json", vorn::gen::grammar_json},
    {"markdown", vorn::gen::markdown_reference},
    {"dictionary", vorn::gen::fuzz_dictionary},
};

const Document* find_document(std::string_view kind) {
  for (const Document& document : documents) {
    if (document.kind == kind) return &document;
  }
  return nullptr;
}

void show_error(const cmdline::StyledText& message) {
  std::fputs(cmdline::plain_text(cmdline::error_line(message)).c_str(), stderr);
}

bool write_file(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) show_error(vorn::app::program_message(vorn::app::facts::FileNotWritten{path.string()}));
  return static_cast<bool>(out);
}

// Writes every page into `dir` and removes pages left there by an earlier
// build that documents them no more.
int write_man_pages(const cmdline::Command& root, const std::filesystem::path& dir) {
  const auto date = vorn::gen::page_date(std::getenv("SOURCE_DATE_EPOCH"));
  if (!date) {
    show_error({{cmdline::Style::Plain, date.error()}});
    return 1;
  }
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  std::set<std::string> written;
  for (const auto& page : vorn::gen::man_pages(root, *date)) {
    if (!write_file(dir / page.file_name, page.text)) return 1;
    written.insert(page.file_name);
  }
  for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
    const auto name = entry.path().filename().string();
    if (entry.path().extension() == ".1" && !written.contains(name)) std::filesystem::remove(entry.path(), error);
  }
  return 0;
}

int check(const std::string& expected, const char* program, std::string_view kind, const char* path) {
  std::ifstream in(path, std::ios::binary);
  const std::string actual{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in && actual == expected) return 0;
  std::fprintf(stderr, "%s is missing or out of date; regenerate it with: %s %.*s %s\n", path, program,
               static_cast<int>(kind.size()), kind.data(), path);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const char* program = argc > 0 ? argv[0] : "vorn_gen";
  const cmdline::Definition definition = vorn::cli::build_command();
  const cmdline::Command& root = definition.root();
  const std::string_view verb = argc > 1 ? argv[1] : "";
  if (argc == 3 && verb == "man") return write_man_pages(root, argv[2]);
  if (const Document* document = find_document(verb); document != nullptr && argc == 3) {
    return write_file(argv[2], document->make(root)) ? 0 : 1;
  }
  if (const Document* document = find_document(argc > 2 ? argv[2] : ""); verb == "check" && document != nullptr &&
                                                                           argc == 4) {
    return check(document->make(root), program, document->kind, argv[3]);
  }
  std::fprintf(stderr, "usage: %s man DIR | {json|markdown|dictionary} FILE | check {json|markdown|dictionary} FILE\n",
               program);
  return 2;
}
