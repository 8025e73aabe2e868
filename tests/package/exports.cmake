# Checks the shared libraries installed in PREFIX/LIBDIR: each is there as
# lib<name>.so.SOVERSION, exports its public API and hides the rest (the
# internal namespaces, the parser's internals that its tests also link, and
# the grammar's tables). NM is the
# nm program. Run with cmake -P.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
require(PREFIX LIBDIR SOVERSION NM)

# library, a symbol it must export, symbols it must not
set(vorn_cmdline_public "cmdline::parse(")
set(vorn_cmdline_hidden "cmdline::detail::" "cmdline::jaro_similarity(" "cmdline::closest_name("
  "cmdline::decode_utf8(" "cmdline::is_printable(" "cmdline::utf8_from_utf16(")
set(vorn_cli_public "vorn::cli::parse_command_line(")
set(vorn_cli_hidden "vorn::cli::fields::")

foreach(library vorn_cmdline vorn_cli)
  set(file ${PREFIX}/${LIBDIR}/lib${library}.so.${SOVERSION})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
  run(${NM} --dynamic --defined-only --demangle ${file})
  set(symbols "${run_output}")
  string(FIND "${symbols}" "${${library}_public}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "lib${library} does not export ${${library}_public}")
  endif()
  foreach(hidden ${${library}_hidden})
    string(FIND "${symbols}" "${hidden}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "lib${library} exports ${hidden}, which should be hidden")
    endif()
  endforeach()
endforeach()
