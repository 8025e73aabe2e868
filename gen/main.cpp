// Build-time tool: writes the documents derived from the grammar, or checks
// that a committed copy of one is current.
//
//   vorn_gen man DIR                 the man pages, one DIR/<name>.1 per command
//   vorn_gen json|markdown|dictionary|readme FILE
//                                    readme rewrites only the set-up table of
//                                    shells in FILE (README.md)
//   vorn_gen check json|markdown|dictionary|readme FILE
//                                    fails, saying how to regenerate it, when
//                                    FILE differs from what would be written
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "fuzz_dictionary.hpp"
#include "grammar_json.hpp"
#include "man_pages.hpp"
#include "markdown_reference.hpp"
#include "page_date.hpp"
#include "program_errors.hpp"
#include "shell_setup.hpp"
#include "vorn/cmdline/error.hpp"
#include "vorn/grammar.hpp"

namespace {

struct Document {
  std::string_view kind;
  // The file's text as it is to be, given its present text (for a document
  // that is a part of a file); none when the file has no place for it.
  std::optional<std::string> (*make)(const cmdline::Command& root, std::string_view present);
};

// A document that is a whole file.
template <std::string (*Make)(const cmdline::Command&)>
std::optional<std::string> whole_file(const cmdline::Command& root, std::string_view) {
  return Make(root);
}

constexpr Document documents[] = {
    {"json", whole_file<vorn::gen::grammar_json>},
    {"markdown", whole_file<vorn::gen::markdown_reference>},
    {"dictionary", whole_file<vorn::gen::fuzz_dictionary>},
    {"readme", [](const cmdline::Command&, std::string_view present) { return vorn::gen::with_setup_table(present); }},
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

// The text of the file at `path`; none when it cannot be read.
std::optional<std::string> read_file(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in) return std::nullopt;
  return text;
}

// What `document` makes of the file at `path`, or none, said on standard
// error, when the file has no place for it.
std::optional<std::string> make(const Document& document, const cmdline::Command& root, const char* path) {
  std::optional<std::string> text = document.make(root, read_file(path).value_or(""));
  if (!text) {
    std::fprintf(stderr, "%s holds no place for the %.*s part\n", path, static_cast<int>(document.kind.size()),
                 document.kind.data());
  }
  return text;
}

int check(const Document& document, const cmdline::Command& root, const char* program, const char* path) {
  const std::optional<std::string> actual = read_file(path);
  const std::optional<std::string> expected = make(document, root, path);
  if (!expected) return 1;
  const std::string_view kind = document.kind;
  if (actual == expected) return 0;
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
    const std::optional<std::string> text = make(*document, root, argv[2]);
    return text && write_file(argv[2], *text) ? 0 : 1;
  }
  if (const Document* document = find_document(argc > 2 ? argv[2] : ""); verb == "check" && document != nullptr &&
                                                                           argc == 4) {
    return check(*document, root, program, argv[3]);
  }
  std::fprintf(stderr,
               "usage: %s man DIR | {json|markdown|dictionary|readme} FILE | check {json|markdown|dictionary|readme} "
               "FILE\n",
               program);
  return 2;
}
