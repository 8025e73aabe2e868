#!/usr/bin/env bash
# Builds everything but the benchmarks with AddressSanitizer and
# UndefinedBehaviorSanitizer (g++) and runs every test; the first report of
# either sanitizer ends the test that triggered it with a failure. The
# subproject test is left out: it builds its own, unsanitized copy of the
# libraries, as the README's test command already does.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-ci-asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=g++ -DVORN_SANITIZE=address,undefined \
  -DVORN_BUILD_BENCHMARKS=OFF
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j2 -E '^package\.add_subdirectory$'
