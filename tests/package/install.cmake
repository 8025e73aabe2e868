# Installs the build in BUILD_DIR into a fresh PREFIX and checks what landed
# there: the headers, the CMake package, the pkg-config file and, when the
# front end is built (FRONT_END), the vorn executable, which must run from
# there, and its bash completion. BINDIR, DATADIR, INCLUDEDIR and LIBDIR are
# the build's install directories. Run with cmake -P.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
require(BUILD_DIR PREFIX FRONT_END BINDIR DATADIR INCLUDEDIR LIBDIR)

file(REMOVE_RECURSE ${PREFIX})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})

set(expected_files
  ${INCLUDEDIR}/vorn/cli.hpp
  ${INCLUDEDIR}/vorn/export.hpp
  ${INCLUDEDIR}/cmdline/parse.hpp
  ${INCLUDEDIR}/cmdline/export.hpp
  ${LIBDIR}/cmake/vorn_cli/vorn_cliConfig.cmake
  ${LIBDIR}/pkgconfig/vorn_cli.pc)
if(FRONT_END)
  list(APPEND expected_files ${BINDIR}/vorn ${DATADIR}/bash-completion/completions/vorn)
endif()
foreach(installed ${expected_files})
  if(NOT EXISTS ${PREFIX}/${installed})
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
endforeach()

if(FRONT_END)
  set(expected "Send { target: \"x\", from: None, reply_to: None, deferred: false }\n")
  run(${PREFIX}/${BINDIR}/vorn send x)
  if(NOT run_output STREQUAL expected)
    message(FATAL_ERROR "installed vorn printed:\n${run_output}")
  endif()
endif()
