#!/usr/bin/env bash
# With clang 19, libc++ (the standard library of macOS) and GoogleTest's
# sources (Debian's), builds everything but the benchmarks (Debian's Google
# Benchmark is built for libstdc++) with clang++-19 -stdlib=libc++, warnings
# as errors, GoogleTest built from /usr/src/googletest for that library, and
# runs every test. The package tests build their consumers the same way.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/ci-install-packages.sh libcxx

build=build-ci-libcxx
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-19 -DCMAKE_CXX_FLAGS=-stdlib=libc++ \
  -DVORN_BUILD_BENCHMARKS=OFF -DVORN_GTEST_FROM_SOURCE=/usr/src/googletest
cmake --build "$build" -j2
ctest --test-dir "$build" --output-on-failure -j2
