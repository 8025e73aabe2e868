#!/usr/bin/env bash
# Builds the libraries as shared libraries (hidden symbols, only the marked
# API exported), the front end and every test with AddressSanitizer and
# UndefinedBehaviorSanitizer (g++), and runs every test against them. One
# build serves both checks: the first report of either sanitizer ends the test
# that triggered it with a failure; any API function a test or the front end
# uses but the libraries do not export fails the link; and the package tests
# install the build, check what the libraries export and build the README
# example against it with find_package and pkg-config. The subproject test is
# left out: it builds its own copy of the libraries, unsanitized and static,
# as the README's test command already does.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-ci-asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=g++ -DVORN_SANITIZE=address,undefined \
  -DBUILD_SHARED_LIBS=ON -DVORN_BUILD_BENCHMARKS=OFF
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j2 -E '^package\.add_subdirectory$'
