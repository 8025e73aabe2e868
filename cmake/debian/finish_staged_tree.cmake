# Run by CPack between installing the packages' files and packing them, on
# the staged tree, as Debian's own packaging tools would: drops the compiler's
# .comment notes from the program and the static libraries (CPack's strip
# leaves them), and compresses the man pages and changelogs with gzip -9n (no
# name or time stamp, so a package is the same byte for byte each time).
foreach(tool CPACK_VORN_OBJCOPY CPACK_VORN_GZIP)
  if(NOT ${tool})
    message(FATAL_ERROR "${tool} is not set: the packages' files cannot be finished")
  endif()
endforeach()

# run COMMAND...: runs it, or stops CPack with the command.
function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGV}")
  endif()
endfunction()

file(GLOB_RECURSE staged LIST_DIRECTORIES false ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*)
set(objects ${staged})
list(FILTER objects INCLUDE REGEX "/bin/[^/]+$|\\.a$")
foreach(object ${objects})
  run(${CPACK_VORN_OBJCOPY} --remove-section=.comment --remove-section=.note ${object})
endforeach()
set(documents ${staged})
list(FILTER documents INCLUDE REGEX "/share/(man/man[1-9]/[^/]+\\.[1-9]|doc/[^/]+/changelog)$")
foreach(document ${documents})
  run(${CPACK_VORN_GZIP} -9nf ${document})
endforeach()
