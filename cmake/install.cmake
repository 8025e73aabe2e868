# Installation: the libraries vorn_cmdline and vorn_cli with their headers, a CMake
# package (find_package(vorn_cli CONFIG) gives vorn::cli, which brings
# vorn::cmdline along) and a pkg-config file (vorn_cli.pc); with the tools,
# the vorn executable and its completion scripts.
#
# Two install components, one per package that cmake/packaging.cmake makes:
# `dev` holds what a program built on the libraries needs (static libraries,
# headers, the CMake package, the pkg-config file); `vorn` holds the front
# end, its completion and its documents, and is the default component, so
# that the documents installed beside their generator (gen/) land in it too.
include(CMakePackageConfigHelpers)

set(vorn_cli_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/vorn_cli)
get_target_property(vorn_cli_type vorn_cli TYPE)

set_target_properties(vorn_cmdline PROPERTIES EXPORT_NAME cmdline)
set_target_properties(vorn_cli PROPERTIES EXPORT_NAME cli)
install(TARGETS vorn_cmdline vorn_cli EXPORT vorn_cli_targets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT vorn NAMELINK_COMPONENT dev
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT vorn)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/cmdline/include/ ${PROJECT_SOURCE_DIR}/cli/include/
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT dev
  FILES_MATCHING PATTERN "*.hpp")
install(EXPORT vorn_cli_targets
  NAMESPACE vorn::
  FILE vorn_cliTargets.cmake
  DESTINATION ${vorn_cli_package_dir}
  COMPONENT dev)

configure_package_config_file(
  ${CMAKE_CURRENT_LIST_DIR}/vorn_cliConfig.cmake.in
  ${PROJECT_BINARY_DIR}/vorn_cliConfig.cmake
  INSTALL_DESTINATION ${vorn_cli_package_dir})
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/vorn_cliConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/vorn_cliConfig.cmake
  ${PROJECT_BINARY_DIR}/vorn_cliConfigVersion.cmake
  DESTINATION ${vorn_cli_package_dir} COMPONENT dev)

# vorn_cli.pc names the folders it is installed to, so it is written as it
# is installed (install_pkg_config.cmake), for whichever prefix the install
# is for. Its Cflags carry the standard the headers need and the definitions
# a shared build passes on.
set(vorn_cli_pc_cflags ${CMAKE_CXX23_STANDARD_COMPILE_OPTION})
foreach(library vorn_cmdline vorn_cli)
  get_target_property(definitions ${library} INTERFACE_COMPILE_DEFINITIONS)
  if(definitions)
    list(TRANSFORM definitions PREPEND -D)
    list(APPEND vorn_cli_pc_cflags ${definitions})
  endif()
endforeach()
list(JOIN vorn_cli_pc_cflags " " vorn_cli_pc_cflags)
install(CODE "
  set(vorn_cli_pc_template [[${CMAKE_CURRENT_LIST_DIR}/vorn_cli.pc.in]])
  set(vorn_cli_pc_staged [[${PROJECT_BINARY_DIR}/vorn_cli.pc]])
  set(vorn_cli_pc_version [[${PROJECT_VERSION}]])
  set(vorn_cli_pc_cflags [[${vorn_cli_pc_cflags}]])
  set(vorn_cli_pc_libdir [[${CMAKE_INSTALL_LIBDIR}]])
  set(vorn_cli_pc_includedir [[${CMAKE_INSTALL_INCLUDEDIR}]])
  include([[${CMAKE_CURRENT_LIST_DIR}/install_pkg_config.cmake]])"
  COMPONENT dev)

if(VORN_BUILD_TOOLS)
  # A shared build's vorn finds the libraries where they are installed.
  cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_LIBDIR BASE_DIRECTORY ${CMAKE_INSTALL_FULL_BINDIR}
    OUTPUT_VARIABLE vorn_bin_to_lib)
  if(vorn_cli_type STREQUAL "SHARED_LIBRARY")
    set_target_properties(vorn PROPERTIES INSTALL_RPATH "$ORIGIN/${vorn_bin_to_lib}")
  endif()
  install(TARGETS vorn RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT vorn)

  # The completion scripts of the shells that have an install folder
  # (app/completion/shells.cmake), where each shell looks for them under the
  # prefix; VORN_<SHELL>_COMPLETION_DIR moves one, as a packager may (Debian's
  # zsh also reads share/zsh/vendor-completions).
  set(completion_scripts ${PROJECT_SOURCE_DIR}/app/completion)
  include(${completion_scripts}/shells.cmake)
  foreach(shell IN LISTS vorn_shells)
    if(NOT vorn_shell_${shell}_INSTALL_DIR)
      continue()
    endif()
    string(TOUPPER "VORN_${shell}_COMPLETION_DIR" dir_variable)
    set(${dir_variable} ${CMAKE_INSTALL_DATADIR}/${vorn_shell_${shell}_INSTALL_DIR}
      CACHE STRING "Where the ${shell} completion of vorn is installed (relative to the prefix, or absolute)")
    install(FILES ${completion_scripts}/${vorn_shell_${shell}_SCRIPT} RENAME ${vorn_shell_${shell}_INSTALL_AS}
      DESTINATION ${${dir_variable}} COMPONENT vorn)
  endforeach()
endif()
