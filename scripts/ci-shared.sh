#!/usr/bin/env bash
# Builds the libraries as shared libraries (hidden symbols, only the marked
# API exported) with the front end and the tests, and runs every test against
# them: any API function a test or the front end uses but the libraries do
# not export fails the link, and the package tests install the build, check
# what the libraries export and build the README example against it with
# find_package and pkg-config. The subproject test is left out: it builds its
# own copy of the libraries and does not depend on this setting.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-ci-shared
cmake -S . -B "$build" -G Ninja -DBUILD_SHARED_LIBS=ON -DVORN_BUILD_BENCHMARKS=OFF
cmake --build "$build" -j2
ctest --test-dir "$build" --output-on-failure -j2 -E '^package\.add_subdirectory$'
