// Runs the fuzz target once on every file named on the command line or found
// (recursively, in name order) in a directory named there, without libFuzzer.
// Files whose names begin with '.' are skipped so a directory can be kept in
// git by a placeholder. A path that does not exist is an error, so a moved
// corpus cannot pass unnoticed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "vorn/cmdline/path_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

bool is_placeholder(const fs::path& path) { return cmdline::word_from_path(path.filename()).starts_with('.'); }

// The input files under `root`, sorted; `root` itself when it is a file.
std::vector<fs::path> inputs_under(const fs::path& root) {
  if (!fs::is_directory(root)) return {root};
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && !is_placeholder(entry.path())) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

bool replay(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", cmdline::word_from_path(file).c_str());
    return false;
  }
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The fuzz target stops the process itself on a violated invariant; the
  // name printed first tells which input did it.
  std::fprintf(stderr, "replaying %s\n", cmdline::word_from_path(file).c_str());
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  return true;
}

}  // namespace

// Usage: <program> PATH...; exits non-zero when a path is missing or unreadable.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FILE_OR_DIRECTORY...\n", argv[0]);
    return 2;
  }
  std::size_t replayed = 0;
  for (int i = 1; i < argc; ++i) {
    const fs::path root = argv[i];
    std::error_code error;
    if (!fs::exists(root, error)) {
      std::fprintf(stderr, "no such file or directory: %s\n", cmdline::word_from_path(root).c_str());
      return 1;
    }
    for (const auto& file : inputs_under(root)) {
      if (!replay(file)) return 1;
      ++replayed;
    }
  }
  std::printf("replayed %zu inputs\n", replayed);
  return 0;
}
