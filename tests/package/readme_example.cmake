# The README's first C++ block for a consumer built outside the test suite
# (scripts/ci-packages.sh): with README and OUT, writes it to OUT; with
# PROGRAM, runs that build of it and checks what it prints. Run with cmake -P.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
if(DEFINED PROGRAM)
  check_readme_example(${PROGRAM})
else()
  require(README OUT)
  extract_readme_example(${README} ${OUT})
endif()
