#!/usr/bin/env bash
# Builds the reliability tests with ThreadSanitizer (g++) and runs the test
# that parses on many threads at once; a reported data race fails it. A
# unity build, as every CI build but the README's and the packages'
# (docs/development.md).
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-ci-tsan
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=g++ -DVORN_SANITIZE=thread \
  -DVORN_BUILD_BENCHMARKS=OFF -DCMAKE_UNITY_BUILD=ON
cmake --build "$build" --target reliability_tests
ctest --test-dir "$build" --output-on-failure -R '^ConcurrentParse\.' --no-tests=error
