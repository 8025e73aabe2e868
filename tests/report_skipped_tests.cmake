# Prints why each test that ctest's last run in BUILD_DIR skipped did not
# run, as the test's own output says: its line "SKIPPED: <reason>" (a
# script's), or the line after GoogleTest's "<file>:<line>: Skipped". Each
# reason names what is missing and the Debian package that brings it. ctest
# runs this after the tests (CTEST_CUSTOM_POST_TEST, set in
# tests/CMakeLists.txt), below the summary that names the skipped tests; it
# prints nothing when none was skipped. Run with cmake -DBUILD_DIR=... -P.
if(NOT DEFINED BUILD_DIR)
  message(FATAL_ERROR "BUILD_DIR is not set")
endif()
set(logs ${BUILD_DIR}/Testing/Temporary)
# The log of every test's output: while ctest runs, it writes it as
# LastTest.log.tmp, which it renames LastTest.log once this has run.
set(log_file ${logs}/LastTest.log.tmp)
if(NOT EXISTS ${log_file})
  set(log_file ${logs}/LastTest.log)
endif()
# "<number>:<name>" a line, for the skipped tests and any disabled one.
if(NOT EXISTS ${logs}/LastTestsDisabled.log OR NOT EXISTS ${log_file})
  return()
endif()
file(STRINGS ${logs}/LastTestsDisabled.log skipped)
file(READ ${log_file} log)

set(report "Why the skipped tests did not run:")
foreach(entry IN LISTS skipped)
  string(REGEX REPLACE "^[0-9]+:" "" name "${entry}")
  # The test's output: after the line "<i>/<n> Test: <name>", from the line
  # "Output:" to "<end of output>".
  set(reason "its output gives no reason (see ${logs}/LastTest.log)")
  set(output "")
  string(FIND "${log}" " Test: ${name}\n" start)
  if(start GREATER -1)
    string(SUBSTRING "${log}" ${start} -1 rest)
    string(FIND "${rest}" "\nOutput:\n" start)
    string(FIND "${rest}" "<end of output>" end)
    if(start GREATER -1 AND end GREATER start)
      math(EXPR length "${end} - ${start}")
      string(SUBSTRING "${rest}" ${start} ${length} output)
    endif()
  endif()
  if(output MATCHES "SKIPPED: ([^\n]+)")
    set(reason "${CMAKE_MATCH_1}")
  elseif(output MATCHES ": Skipped\n([^[\n][^\n]*)")
    set(reason "${CMAKE_MATCH_1}")
  endif()
  string(APPEND report "\n  ${name}: ${reason}")
endforeach()
if(skipped)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${report}")
endif()
