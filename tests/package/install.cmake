# Installs the build in BUILD_DIR into a fresh PREFIX and checks what landed
# there: the headers, the CMake package and the pkg-config file, which must
# name no other package, and, when the front end is built (FRONT_END), the
# vorn executable, which must run from there and load nothing but the C++ and
# C runtime and vorn's own libraries (unless built with the sanitizers named
# in SANITIZE) and print what the vorn built there (BUILT_VORN) prints, and
# its completion scripts for bash, zsh and fish. BINDIR,
# DATADIR, INCLUDEDIR and LIBDIR are the build's install directories, and
# BASH_, ZSH_ and FISH_COMPLETION_DIR the scripts'. Run with cmake -P.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
require(BUILD_DIR PREFIX FRONT_END BINDIR DATADIR INCLUDEDIR LIBDIR)

file(REMOVE_RECURSE ${PREFIX})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})

set(expected_files
  ${INCLUDEDIR}/vorn/cli.hpp
  ${INCLUDEDIR}/vorn/export.hpp
  ${INCLUDEDIR}/vorn/cmdline/parse.hpp
  ${INCLUDEDIR}/vorn/cmdline/export.hpp
  ${LIBDIR}/cmake/vorn_cli/vorn_cliConfig.cmake
  ${LIBDIR}/pkgconfig/vorn_cli.pc)
if(FRONT_END)
  require(BASH_COMPLETION_DIR ZSH_COMPLETION_DIR FISH_COMPLETION_DIR)
  list(APPEND expected_files ${BINDIR}/vorn
    ${BASH_COMPLETION_DIR}/vorn ${ZSH_COMPLETION_DIR}/_vorn ${FISH_COMPLETION_DIR}/vorn.fish)
endif()
foreach(installed ${expected_files})
  if(NOT EXISTS ${PREFIX}/${installed})
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
endforeach()

# The parser's internals (Unicode properties, UTF-8 and UTF-16) stay in the
# build, and every installed header includes only installed headers.
foreach(internal unicode utf8 utf16)
  if(EXISTS ${PREFIX}/${INCLUDEDIR}/vorn/cmdline/${internal}.hpp)
    message(FATAL_ERROR "installed, though internal: ${INCLUDEDIR}/vorn/cmdline/${internal}.hpp")
  endif()
endforeach()
file(GLOB_RECURSE installed_headers ${PREFIX}/${INCLUDEDIR}/vorn/*.hpp)
foreach(header ${installed_headers})
  file(STRINGS ${header} includes REGEX "^#include \"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
    if(NOT EXISTS ${PREFIX}/${INCLUDEDIR}/${included})
      message(FATAL_ERROR "${header} includes ${included}, which is not installed")
    endif()
  endforeach()
endforeach()

# What a user of the package is asked to find or link besides vorn's libraries.
file(GLOB package_files ${PREFIX}/${LIBDIR}/cmake/vorn_cli/*.cmake)
foreach(file ${package_files} ${PREFIX}/${LIBDIR}/pkgconfig/vorn_cli.pc)
  file(STRINGS ${file} lines REGEX "find_dependency|^Requires|INTERFACE_LINK_LIBRARIES")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "INTERFACE_LINK_LIBRARIES|vorn::[a-z_]+|\\$<LINK_ONLY:|[\\\\>\"; \t]" "" others "${line}")
    if(NOT others STREQUAL "")
      message(FATAL_ERROR "${file} asks its users for more than vorn's libraries:\n${line}")
    endif()
  endforeach()
endforeach()

if(FRONT_END)
  # Sanitizer builds load their runtimes too; the ordinary build loads only these.
  if(NOT SANITIZE)
    # vorn's RUNPATH finds a shared build's libraries when it runs; CMake's
    # resolver applies it to vorn's own needs only, hence DIRECTORIES.
    file(GET_RUNTIME_DEPENDENCIES EXECUTABLES ${PREFIX}/${BINDIR}/vorn DIRECTORIES ${PREFIX}/${LIBDIR}
      RESOLVED_DEPENDENCIES_VAR loaded UNRESOLVED_DEPENDENCIES_VAR unresolved)
    if(unresolved)
      message(FATAL_ERROR "installed vorn needs libraries that are not found: ${unresolved}")
    endif()
    foreach(library ${loaded})
      cmake_path(GET library FILENAME name)
      if(NOT name MATCHES "^(libstdc\\+\\+|libc\\+\\+|libc\\+\\+abi|libunwind|libm|libgcc_s|libc|ld-linux[-a-z0-9_.]*|libvorn_cmdline|libvorn_cli)\\.so")
        message(FATAL_ERROR "installed vorn loads ${library}")
      endif()
    endforeach()
  endif()

  # The installed vorn parses as the vorn built here (BUILT_VORN) does.
  require(BUILT_VORN)
  run(${BUILT_VORN} send x)
  set(expected "${run_output}")
  run(${PREFIX}/${BINDIR}/vorn send x)
  if(NOT run_output STREQUAL expected)
    message(FATAL_ERROR "installed vorn printed:\n${run_output}\nthe vorn built here prints:\n${expected}")
  endif()
endif()
