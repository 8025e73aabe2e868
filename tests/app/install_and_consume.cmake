# Installs the build in BUILD_DIR into a fresh prefix under WORK_DIR, checks
# the installed executable and completion, then configures, builds and runs
# the consumer project in CONSUMER_SOURCE against the installed package.
# Run with cmake -P; GENERATOR, CXX_COMPILER, SANITIZE and the BINDIR,
# DATADIR and INCLUDEDIR install directories are those of the build.
foreach(var BUILD_DIR WORK_DIR CONSUMER_SOURCE GENERATOR CXX_COMPILER BINDIR DATADIR INCLUDEDIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

set(prefix ${WORK_DIR}/prefix)
set(consumer_build ${WORK_DIR}/consumer-build)
file(REMOVE_RECURSE ${WORK_DIR})

function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGV}\n${out}\n${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

foreach(installed
    ${BINDIR}/vorn
    ${DATADIR}/bash-completion/completions/vorn
    ${INCLUDEDIR}/vorn/cli.hpp
    ${INCLUDEDIR}/cmdline/parse.hpp)
  if(NOT EXISTS ${prefix}/${installed})
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
endforeach()

set(expected "Send { target: \"x\", from: None, reply_to: None, deferred: false }\n")
run(${prefix}/${BINDIR}/vorn send x)
if(NOT run_output STREQUAL expected)
  message(FATAL_ERROR "installed vorn printed:\n${run_output}")
endif()

set(flags "")
if(SANITIZE)
  set(flags -DCMAKE_CXX_FLAGS=-fsanitize=${SANITIZE} -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=${SANITIZE})
endif()
run(${CMAKE_COMMAND} -S ${CONSUMER_SOURCE} -B ${consumer_build} -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_PREFIX_PATH=${prefix} ${flags})
run(${CMAKE_COMMAND} --build ${consumer_build})
run(${consumer_build}/consumer)
if(NOT run_output STREQUAL expected)
  message(FATAL_ERROR "the consumer printed:\n${run_output}")
endif()
string(STRIP "${run_output}" shown)
message(STATUS "the consumer of the installed package printed: ${shown}")
