# Run as vorn_cli.pc is installed (cmake/install.cmake sets the variables
# vorn_cli_pc_template, _staged, _version, _cflags, _libdir and _includedir):
# writes the file for the prefix that this install is for, as it stands then
# (cmake --install --prefix, or a package's prefix, under which CPack stages
# the files with DESTDIR), and installs it to the libraries' pkgconfig
# folder. Its folders are written normalised, so that pkg-config recognises
# its own system folders and leaves them out: a package for /usr gives no -I
# or -L at all.

# The prefix without a last slash or a "." or ".." part.
cmake_path(SET vorn_cli_pc_prefix NORMALIZE "${CMAKE_INSTALL_PREFIX}")
string(REGEX REPLACE "(.)/$" "\\1" vorn_cli_pc_prefix "${vorn_cli_pc_prefix}")

# Each folder as the file names it: ${prefix}/... under the prefix, else its
# whole path; vorn_cli_pc_<dir>_path is the whole path in either case.
foreach(dir libdir includedir)
  cmake_path(ABSOLUTE_PATH vorn_cli_pc_${dir} BASE_DIRECTORY "${vorn_cli_pc_prefix}" NORMALIZE
    OUTPUT_VARIABLE vorn_cli_pc_${dir}_path)
  cmake_path(IS_PREFIX vorn_cli_pc_prefix "${vorn_cli_pc_${dir}_path}" vorn_cli_pc_under_prefix)
  if(vorn_cli_pc_under_prefix AND NOT vorn_cli_pc_prefix STREQUAL "/")
    cmake_path(RELATIVE_PATH vorn_cli_pc_${dir}_path BASE_DIRECTORY "${vorn_cli_pc_prefix}"
      OUTPUT_VARIABLE vorn_cli_pc_relative)
    set(vorn_cli_pc_${dir} "\${prefix}/${vorn_cli_pc_relative}")
  else()
    set(vorn_cli_pc_${dir} "${vorn_cli_pc_${dir}_path}")
  endif()
endforeach()

configure_file("${vorn_cli_pc_template}" "${vorn_cli_pc_staged}" @ONLY)
file(INSTALL "${vorn_cli_pc_staged}" DESTINATION "${vorn_cli_pc_libdir_path}/pkgconfig")
