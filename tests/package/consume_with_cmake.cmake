# Builds the README's first C++ block (README) in a consumer project and runs
# it: with MODE find_package, the project find_package_consumer against the
# package installed in PREFIX; with MODE add_subdirectory, the project
# subdirectory_consumer with vorn's sources (VORN_SOURCE_DIR) as a subproject,
# then checks that installing that project installs nothing of vorn. WORK_DIR
# is a scratch folder; GENERATOR, CXX_COMPILER, CXX_FLAGS and SANITIZE are
# those of the build under test. Run with cmake -P.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
require(MODE README WORK_DIR GENERATOR CXX_COMPILER)

file(REMOVE_RECURSE ${WORK_DIR})
set(example ${WORK_DIR}/readme_example.cpp)
extract_readme_example(${README} ${example})

set(build ${WORK_DIR}/build)
set(configure -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DEXAMPLE_SOURCE=${example})
set(consumer_flags ${cxx_flags})
if(MODE STREQUAL "find_package")
  require(PREFIX)
  list(APPEND configure -S ${CMAKE_CURRENT_LIST_DIR}/find_package_consumer -DCMAKE_PREFIX_PATH=${PREFIX})
  if(sanitize_flags)
    list(APPEND consumer_flags ${sanitize_flags})
    list(APPEND configure -DCMAKE_EXE_LINKER_FLAGS=${sanitize_flags})
  endif()
elseif(MODE STREQUAL "add_subdirectory")
  require(VORN_SOURCE_DIR)
  list(APPEND configure -S ${CMAKE_CURRENT_LIST_DIR}/subdirectory_consumer -DVORN_SOURCE_DIR=${VORN_SOURCE_DIR}
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
else()
  message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()
if(consumer_flags)
  list(JOIN consumer_flags " " consumer_flags)
  list(APPEND configure "-DCMAKE_CXX_FLAGS=${consumer_flags}")
endif()

run(${CMAKE_COMMAND} -B ${build} ${configure})
run(${CMAKE_COMMAND} --build ${build} --parallel 2)
check_readme_example(${README} ${build}/example)

if(MODE STREQUAL "add_subdirectory")
  set(prefix ${WORK_DIR}/prefix)
  run(${CMAKE_COMMAND} --install ${build} --prefix ${prefix})
  file(GLOB_RECURSE installed LIST_DIRECTORIES false ${prefix}/*)
  if(installed)
    message(FATAL_ERROR "installing a project that uses vorn as a subproject installed:\n${installed}")
  endif()
endif()
