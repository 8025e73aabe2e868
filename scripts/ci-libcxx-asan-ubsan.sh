#!/usr/bin/env bash
# One build for three checks: with clang 19 and libc++ (the standard library
# of macOS), the libraries as shared libraries (hidden symbols, only the
# marked API exported), and everything under AddressSanitizer and
# UndefinedBehaviorSanitizer; then every test runs against it.
# - libc++: everything but the benchmarks (Debian's Google Benchmark is built
#   for libstdc++) builds with clang++-19 -stdlib=libc++, warnings as errors,
#   GoogleTest built from Debian's sources (/usr/src/googletest) for it.
# - Shared libraries: any API function a test or the front end uses but the
#   libraries do not export fails the link, and the package tests install
#   the build, check what the libraries export and build the README example
#   against it with find_package, pkg-config and as a subproject, with the
#   same compiler, library and sanitizers.
# - Sanitizers: the first report of either ends the test that triggered it
#   with a failure.
# A unity build, as every CI build but the README's and the packages'
# (docs/development.md).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/ci-install-packages.sh libcxx-asan-ubsan

build=build-ci-libcxx-asan-ubsan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-19 -DCMAKE_CXX_FLAGS=-stdlib=libc++ \
  -DVORN_SANITIZE=address,undefined -DBUILD_SHARED_LIBS=ON -DCMAKE_UNITY_BUILD=ON \
  -DVORN_BUILD_BENCHMARKS=OFF -DVORN_GTEST_FROM_SOURCE=/usr/src/googletest
cmake --build "$build" -j2
ctest --test-dir "$build" --output-on-failure -j2
