// The completion scripts of app/completion/, held by the program so that
// `VORN_COMPLETE=<shell> vorn` can print the one to source. Their bytes are
// those files' at build time (embed_text.cmake writes the definitions).
#pragma once

#include <string_view>

namespace vorn::app::scripts {

extern const std::string_view bash;  // vorn.bash
extern const std::string_view zsh;   // _vorn
extern const std::string_view fish;  // vorn.fish

}  // namespace vorn::app::scripts
