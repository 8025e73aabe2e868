# Packages made by CPack from the install rules (cmake/install.cmake): two
# Debian packages, one per install component, and one .tar.gz of the whole
# tree.
#   vorn             the front end, its man pages, grammar.json (and its schema)
#                    and its completion for bash, zsh and fish
#   libvorn-cli-dev  the static libraries, their headers, the CMake package
#                    and the pkg-config file
# scripts/debian-packages.sh configures a Release build for Debian's layout
# (prefix /usr, zsh completion in vendor-completions) and runs cpack.
set(VORN_PACKAGE_CONTACT "vorn developers <vorn@example.org>"
  CACHE STRING "The maintainer named in the packages (name <address>)")

set(CPACK_PACKAGE_NAME vorn)
set(CPACK_PACKAGE_VENDOR "vorn developers")
set(CPACK_PACKAGE_CONTACT "${VORN_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
# Every package is staged with DESTDIR under its real prefix, so that what is
# written at install time names the folders the files are installed to
# (vorn_cli.pc); the .tar.gz holds the tree from the root down (usr/...).
set(CPACK_SET_DESTDIR ON)
set(CPACK_COMPONENTS_ALL vorn dev)
set(CPACK_COMPONENT_VORN_DISPLAY_NAME "vorn")
set(CPACK_COMPONENT_DEV_DISPLAY_NAME "vorn's command-line libraries")
# One archive of the whole tree; one Debian package per component.
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_DEB_COMPONENT_INSTALL ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_VORN_PACKAGE_NAME vorn)
set(CPACK_DEBIAN_VORN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_VORN_PACKAGE_SHLIBDEPS ON)
set(CPACK_COMPONENT_VORN_DESCRIPTION "command line of vorn, a messenger between agent sessions
vorn carries messages between agent sessions. This package holds its
command-line front end, which checks a vorn command line against vorn's
grammar and prints the command it parses to; it runs nothing. It shows help
and errors at the width and in the colours of the terminal, and answers
completion requests.
.
Man pages for every command, the grammar as JSON (grammar.json) for programs
that call vorn, and completion for bash, zsh and fish come with it.")
set(CPACK_DEBIAN_DEV_PACKAGE_NAME libvorn-cli-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_DEV_DESCRIPTION "vorn's command-line grammar and argument parser (static libraries)
The vorn_cli library parses a vorn command line into a typed command model
and writes one back as an argument vector; vorn_cmdline is the declarative
argument parser it is built on (matching, help, errors, completion).
.
This package holds the static libraries, their C++23 headers, a CMake
package (find_package(vorn_cli CONFIG) gives vorn::cli) and a pkg-config
file (vorn_cli).")

# Debian asks every package for its copyright file and changelog under
# share/doc/<package>; they go into the packages only (EXCLUDE_FROM_ALL keeps
# them out of a plain cmake --install, CPack installs each component whole).
string(TIMESTAMP vorn_changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)
foreach(component vorn dev)
  string(TOUPPER ${component} upper)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${PROJECT_BINARY_DIR}/debian/changelog
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_DEBIAN_${upper}_PACKAGE_NAME}
    COMPONENT ${component} EXCLUDE_FROM_ALL)
endforeach()

# The staged files are finished as Debian expects: no compiler notes in the
# objects, man pages and changelogs compressed.
find_program(VORN_GZIP gzip)
set(CPACK_VORN_GZIP ${VORN_GZIP})
set(CPACK_VORN_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian/finish_staged_tree.cmake)

include(CPack)
