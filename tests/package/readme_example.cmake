# The README's example, for builds of it outside the test suite
# (scripts/ci-packages.sh) and for the vorn_update_generated target. With OUT,
# writes the example to OUT; with PROGRAM, runs that build of it and checks
# that it prints the output the README shows, or with UPDATE set writes what
# it prints into the README as that output. README is this tree's unless
# given. Run with cmake -P.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
if(NOT DEFINED README)
  cmake_path(SET README NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../../README.md)
endif()
if(DEFINED PROGRAM AND UPDATE)
  update_readme_example_output(${README} ${PROGRAM})
elseif(DEFINED PROGRAM)
  check_readme_example(${README} ${PROGRAM})
else()
  require(OUT)
  extract_readme_example(${README} ${OUT})
endif()
