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

# Finds the first ```LANGUAGE block of `text` (a markdown file's, named
# `file` in errors) that opens at or after byte `from`: sets `out` to its
# body, each line with its line end, and `out`_begin and `out`_end to the
# bytes where the body begins and ends in `text`.
function(find_markdown_block file text language from out)
  set(fence "```${language}\n")
  string(SUBSTRING "${text}" ${from} -1 rest)
  string(FIND "${rest}" "${fence}" start)
  if(start EQUAL -1)
    message(FATAL_ERROR "${file} has no ```${language} block")
  endif()
  string(LENGTH "${fence}" fence_length)
  math(EXPR begin "${from} + ${start} + ${fence_length}")
  string(SUBSTRING "${text}" ${begin} -1 rest)
  string(FIND "${rest}" "\n```" length)
  if(length EQUAL -1)
    message(FATAL_ERROR "a ```${language} block of ${file} is not closed")
  endif()
  math(EXPR length "${length} + 1")
  string(SUBSTRING "${rest}" 0 ${length} body)
  math(EXPR end "${begin} + ${length}")
  set(${out} "${body}" PARENT_SCOPE)
  set(${out}_begin ${begin} PARENT_SCOPE)
  set(${out}_end ${end} PARENT_SCOPE)
endfunction()

# The README example is the first ```cpp block of the markdown file
# `readme`, and what it prints the first ```text block after it: sets `code`
# and `output` to the two, and `output`_begin and `output`_end as
# find_markdown_block does; `text` to the whole file.
function(read_readme_example readme text code output)
  file(READ ${readme} whole)
  find_markdown_block(${readme} "${whole}" cpp 0 found_code)
  find_markdown_block(${readme} "${whole}" text ${found_code_end} found_output)
  set(${text} "${whole}" PARENT_SCOPE)
  set(${code} "${found_code}" PARENT_SCOPE)
  set(${output} "${found_output}" PARENT_SCOPE)
  set(${output}_begin ${found_output_begin} PARENT_SCOPE)
  set(${output}_end ${found_output_end} PARENT_SCOPE)
endfunction()

# Writes `text` to the file `path` unless it holds that already, so that what
# is built from it is not built again.
function(write_if_changed path text)
  if(EXISTS ${path})
    file(READ ${path} current)
    if(current STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE ${path} "${text}")
endfunction()

# Writes the README example of the markdown file `readme` to `out`.
function(extract_readme_example readme out)
  read_readme_example(${readme} text code output)
  write_if_changed(${out} "${code}")
endfunction()

# Runs the README example built as `program` (with `ARGN` before it, e.g.
# `cmake -E env ...`) and checks that it prints what the markdown file
# `readme` shows it printing.
function(check_readme_example readme program)
  read_readme_example(${readme} text code expected)
  run(${ARGN} ${program})
  if(NOT run_output STREQUAL expected)
    message(FATAL_ERROR "the README example printed:\n${run_output}\n${readme} shows it printing:\n${expected}\n"
      "Where the example or the library changed what it prints, the vorn_update_generated target "
      "(cmake --build BUILD_DIR --target vorn_update_generated) writes its output into ${readme}.")
  endif()
  string(STRIP "${run_output}" shown)
  message(STATUS "the README example printed: ${shown}")
endfunction()

# Writes what the README example built as `program` prints into the markdown
# file `readme`, as the output it shows.
function(update_readme_example_output readme program)
  read_readme_example(${readme} text code output)
  run(${program})
  string(SUBSTRING "${text}" 0 ${output_begin} before)
  string(SUBSTRING "${text}" ${output_end} -1 after)
  write_if_changed(${readme} "${before}${run_output}${after}")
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
