# Installation: the libraries cmdline and vorn_cli with their headers and a
# CMake package (find_package(vorn_cli CONFIG) gives vorn::cli, which brings
# vorn::cmdline along), the vorn executable and its bash completion.
include(CMakePackageConfigHelpers)

set(vorn_cli_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/vorn_cli)

set_target_properties(vorn_cli PROPERTIES EXPORT_NAME cli)
install(TARGETS cmdline vorn_cli EXPORT vorn_cli_targets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/cmdline/include/ ${PROJECT_SOURCE_DIR}/cli/include/
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
  FILES_MATCHING PATTERN "*.hpp")
install(EXPORT vorn_cli_targets
  NAMESPACE vorn::
  FILE vorn_cliTargets.cmake
  DESTINATION ${vorn_cli_package_dir})

# A static vorn_cli leaves its ICU dependency to whoever links it.
get_target_property(vorn_cli_type vorn_cli TYPE)
set(VORN_CLI_FIND_DEPENDENCIES "")
if(vorn_cli_type STREQUAL "STATIC_LIBRARY")
  set(VORN_CLI_FIND_DEPENDENCIES "find_dependency(ICU COMPONENTS uc)")
endif()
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
  DESTINATION ${vorn_cli_package_dir})

install(TARGETS vorn RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES $<TARGET_PROPERTY:vorn_bash_completion,COMPLETION_SCRIPT>
  RENAME vorn
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
