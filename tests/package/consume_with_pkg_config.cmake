# Builds the README's first C++ block (README) with a plain compiler command
# line (CXX_COMPILER, no standard given) and the flags that
# `pkg-config --cflags --libs vorn_cli` gives for the package installed in
# PREFIX (LIBDIR its library directory), which must name its folders without
# . or .. parts, then runs it. Skipped, saying so, where pkg-config is not
# installed. WORK_DIR is a scratch folder; CXX_FLAGS
# and SANITIZE are those of the build under test. Run with cmake -P.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
require(README WORK_DIR PREFIX LIBDIR CXX_COMPILER)

find_program(pkg_config NAMES pkg-config pkgconf)
if(NOT pkg_config)
  message(STATUS "SKIPPED: pkg-config is not installed (Debian's pkg-config), so the package is not built with its flags")
  return()
endif()

file(REMOVE_RECURSE ${WORK_DIR})
set(example ${WORK_DIR}/readme_example.cpp)
extract_readme_example(${README} ${example})

# Where a shared build's libraries are found, by pkg-config's Libs and at run time.
set(env ${CMAKE_COMMAND} -E env --modify PKG_CONFIG_PATH=path_list_prepend:${PREFIX}/${LIBDIR}/pkgconfig
  --modify LD_LIBRARY_PATH=path_list_prepend:${PREFIX}/${LIBDIR} --)
run(${env} ${pkg_config} --cflags --libs vorn_cli)
separate_arguments(flags UNIX_COMMAND "${run_output}")
message(STATUS "pkg-config --cflags --libs vorn_cli: ${flags}")
# Folders written whole, which pkg-config can tell apart from its system ones.
if(run_output MATCHES "/\\.\\.?(/|[ \t\n]|$)")
  message(FATAL_ERROR "pkg-config names a folder through . or ..: ${run_output}")
endif()
run(${CXX_COMPILER} ${cxx_flags} ${sanitize_flags} ${example} -o ${WORK_DIR}/example ${flags})
check_readme_example(${README} ${WORK_DIR}/example ${env})
