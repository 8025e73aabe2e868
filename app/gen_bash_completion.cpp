// Build-time tool: writes the bash completion script of `vorn`, generated
// from the grammar's own definition, to the file named by its argument.
#include <cstdio>
#include <fstream>

#include "bash_completion.hpp"
#include "vorn/grammar.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT\n", argc > 0 ? argv[0] : "gen_bash_completion");
    return 2;
  }
  const auto script = vorn::app::bash_completion_script(vorn::cli::build_command().root());
  if (!script) {
    std::fprintf(stderr, "error: %s\n", script.error().c_str());
    return 1;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << *script;
  out.close();
  if (!out) {
    std::fprintf(stderr, "error: cannot write '%s'\n", argv[1]);
    return 1;
  }
  return 0;
}
