# Writes the C++ table of shells (shells.hpp) from the rows of
# app/completion/shells.cmake, each script's bytes embedded as they are at
# build time, so that a file kept in the source tree is also a constant of
# the program.
#
#   cmake -DSHELLS=completion/shells.cmake -DOUTPUT=shells.cpp -P shell_table.cmake
foreach(variable SHELLS OUTPUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "shell_table.cmake: ${variable} is not set")
  endif()
endforeach()
include(${SHELLS})
get_filename_component(script_dir "${SHELLS}" DIRECTORY)

# `text` as a C++ string literal.
function(cpp_string text out)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

set(out "// Generated when vorn is built, from app/completion/shells.cmake and the\n")
string(APPEND out "// scripts it names; edit those.\n#include \"shells.hpp\"\n\nnamespace vorn::app {\nnamespace {\n")
set(rows "")
foreach(name IN LISTS vorn_shells)
  set(file "${vorn_shell_${name}_SCRIPT}")
  file(READ "${script_dir}/${file}" bytes HEX)
  # Every byte as a hexadecimal escape, 24 to a line: no byte of the file can
  # end the literal or start an escape of its own.
  string(REPEAT "[0-9a-f]" 48 line_of_bytes)
  string(REGEX REPLACE "(${line_of_bytes})" "\\1\n" bytes "${bytes}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${bytes}")
  string(REPLACE "\n" "\"\n    \"" escaped "${escaped}")
  string(APPEND out "\n// ${file}\nconstexpr char ${name}_script[] =\n    \"${escaped}\";\n")
  foreach(field SCRIPT SETUP AFTER STARTUP)
    cpp_string("${vorn_shell_${name}_${field}}" ${field})
  endforeach()
  if(vorn_shell_${name}_INSTALL_DIR)
    cpp_string("${vorn_shell_${name}_INSTALL_DIR}/${vorn_shell_${name}_INSTALL_AS}" INSTALLED_AS)
  else()
    set(INSTALLED_AS "\"\"")
  endif()
  string(APPEND rows "    {\"${name}\", RequestForm::${vorn_shell_${name}_REQUEST}, "
                     "OfferForm::${vorn_shell_${name}_OFFER}, ${SCRIPT},\n"
                     "     {${name}_script, sizeof ${name}_script - 1}, ${SETUP}, ${AFTER}, ${STARTUP},\n"
                     "     ${INSTALLED_AS}},\n")
endforeach()
string(APPEND out "\nconstexpr Shell table[] = {\n${rows}};\n\n}  // namespace\n\n")
string(APPEND out "const std::span<const Shell> shells = table;\n\n}  // namespace vorn::app\n")

# Rewritten only when it changes, so that an unchanged file compiles nothing.
file(WRITE "${OUTPUT}.new" "${out}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
