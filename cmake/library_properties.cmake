# What the installed libraries vorn_cmdline and vorn_cli have in common.
#
# vorn_library_properties(<target> <MACRO_PREFIX>) gives <target>:
#  - the C++ standard its headers need, passed on to everything that links it;
#  - position-independent code, so that a static build can go into a
#    consumer's shared library;
#  - a unity build when VORN_UNITY_BUILD is on, all its files in one unit:
#    they share their headers, which are most of what each file costs, so
#    the fewer the units the fewer times those are compiled;
#  - for a shared build, a versioned SONAME and hidden symbols: only what the
#    headers mark with <MACRO_PREFIX>_API (see the library's export.hpp) is
#    exported. <MACRO_PREFIX>_BUILDING is defined while the library itself is
#    compiled and <MACRO_PREFIX>_SHARED for it and everything that uses it.
function(vorn_library_properties target macro_prefix)
  target_compile_features(${target} PUBLIC cxx_std_23)
  set_target_properties(${target} PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    UNITY_BUILD ${VORN_UNITY_BUILD}
    UNITY_BUILD_BATCH_SIZE 0
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    DEFINE_SYMBOL ${macro_prefix}_BUILDING)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    target_compile_definitions(${target} PUBLIC ${macro_prefix}_SHARED)
  endif()
endfunction()
