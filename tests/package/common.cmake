# Helpers of the package tests (scripts run with cmake -P).

# Stops the script unless every variable named is set.
function(require)
  foreach(var ${ARGV})
    if(NOT DEFINED ${var})
      message(FATAL_ERROR "${var} is not set")
    endif()
  endforeach()
endfunction()

# Runs a command; stops the script with its output when it fails, else leaves
# its standard output in run_output.
function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGV}\n${out}\n${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

# Writes the first ```cpp block of the markdown file `readme` to `out`.
function(extract_readme_example readme out)
  file(READ ${readme} text)
  set(fence "```cpp\n")
  string(FIND "${text}" "${fence}" start)
  if(start EQUAL -1)
    message(FATAL_ERROR "${readme} has no ```cpp block")
  endif()
  string(LENGTH "${fence}" fence_length)
  math(EXPR start "${start} + ${fence_length}")
  string(SUBSTRING "${text}" ${start} -1 rest)
  string(FIND "${rest}" "\n```" end)
  if(end EQUAL -1)
    message(FATAL_ERROR "the first ```cpp block of ${readme} is not closed")
  endif()
  string(SUBSTRING "${rest}" 0 ${end} code)
  file(WRITE ${out} "${code}\n")
endfunction()

# Runs the README example built as `program` (with `ARGN` before it, e.g.
# `cmake -E env ...`) and checks what it prints.
function(check_readme_example program)
  set(expected "deliver to target later\nSend { target: \"target\", from: None, reply_to: None, deferred: true }\n")
  run(${ARGN} ${program})
  if(NOT run_output STREQUAL expected)
    message(FATAL_ERROR "the README example printed:\n${run_output}\nexpected:\n${expected}")
  endif()
  string(STRIP "${run_output}" shown)
  message(STATUS "the README example printed: ${shown}")
endfunction()

# The compiler and linker flags of a sanitizer build (SANITIZE) for a consumer
# that links its static libraries; none otherwise.
set(sanitize_flags "")
if(SANITIZE)
  set(sanitize_flags -fsanitize=${SANITIZE})
endif()

# The build's own compiler flags (CXX_FLAGS, such as -stdlib=libc++), which a
# consumer needs to link the same standard library.
separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
