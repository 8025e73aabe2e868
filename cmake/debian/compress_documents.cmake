# Run by CPack between installing the packages' files and packing them:
# compresses the man pages and changelogs of the staged tree with gzip -9n
# (no name or time stamp, so a package is the same byte for byte each time).
if(NOT CPACK_VORN_GZIP)
  message(FATAL_ERROR "gzip was not found; the packages' man pages cannot be compressed")
endif()
file(GLOB_RECURSE documents LIST_DIRECTORIES false
  ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/man/man*/*.[1-9]
  ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/doc/*/changelog)
foreach(document ${documents})
  execute_process(COMMAND ${CPACK_VORN_GZIP} -9nf ${document} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${document}")
  endif()
endforeach()
