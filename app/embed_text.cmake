# Writes a C++ source that defines a std::string_view for each of a list of
# text files, holding the file's bytes as they are at build time, so that a
# file kept in the source tree is also a constant of the program.
#
#   cmake -DOUTPUT=out.cpp -DHEADER=decl.hpp -DNAMESPACE=ns
#         -DNAMES=a;b -DFILES=a.txt;b.txt -P embed_text.cmake
#
# HEADER is the header that declares the constants (included by the output).
foreach(variable OUTPUT HEADER NAMESPACE NAMES FILES)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "embed_text.cmake: ${variable} is not set")
  endif()
endforeach()
list(LENGTH NAMES name_count)
list(LENGTH FILES file_count)
if(NOT name_count EQUAL file_count)
  message(FATAL_ERROR "embed_text.cmake: ${name_count} names for ${file_count} files")
endif()

set(out "// Generated when vorn is built, from the files named below; edit those.\n")
string(APPEND out "#include \"${HEADER}\"\n\nnamespace ${NAMESPACE} {\n")
math(EXPR last "${name_count} - 1")
foreach(index RANGE ${last})
  list(GET NAMES ${index} name)
  list(GET FILES ${index} file)
  file(READ "${file}" bytes HEX)
  # Every byte as a hexadecimal escape, 24 to a line: no byte of the file can
  # end the literal or start an escape of its own.
  string(REPEAT "[0-9a-f]" 48 line_of_bytes)
  string(REGEX REPLACE "(${line_of_bytes})" "\\1\n" bytes "${bytes}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${bytes}")
  string(REPLACE "\n" "\"\n    \"" escaped "${escaped}")
  get_filename_component(file_name "${file}" NAME)
  string(APPEND out "\n// ${file_name}\nnamespace {\nconstexpr char ${name}_bytes[] =\n    \"${escaped}\";\n}  // namespace\n")
  string(APPEND out "const std::string_view ${name}(${name}_bytes, sizeof ${name}_bytes - 1);\n")
endforeach()
string(APPEND out "\n}  // namespace ${NAMESPACE}\n")

# Rewritten only when it changes, so that an unchanged file compiles nothing.
file(WRITE "${OUTPUT}.new" "${out}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
