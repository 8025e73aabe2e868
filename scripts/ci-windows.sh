#!/usr/bin/env bash
# With Debian's MinGW-w64 cross compiler, wine and GoogleTest's sources,
# cross-compiles everything but the benchmarks for 64-bit Windows
# (cmake/toolchains/x86_64-w64-mingw32.cmake, static runtime, GoogleTest built
# from /usr/src/googletest) and runs every test under wine. The generators
# that run at build time (the man pages, grammar.json, the completion script)
# are left out (VORN_GENERATE_DOCS=OFF): the build and tests for this machine
# cover them; their tests are reported as skipped, with the reason. The build
# is optimised as the ordinary one (-O2) but carries no debug information,
# which takes a third of MinGW's compile time; it is a unity build, as every
# CI build but the README's and the packages' (docs/development.md).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/ci-install-packages.sh windows

build=build-ci-windows
mkdir -p "$build"

# A wine prefix of the build's own, started once; its server stays up for the
# whole run, so that each test program starts in a fraction of a second rather
# than in seconds. The emulator carries the prefix, so ctest can be rerun
# alone in this build directory.
export WINEPREFIX="$PWD/$build/wine"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no prompt for wine's Mono and Gecko
mkdir -p "$WINEPREFIX"
wineserver -k 2>/dev/null || true  # a server this prefix kept from an earlier run
wineserver -p
trap 'wineserver -k || true' EXIT
wineboot --init

cmake -S . -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/env;WINEPREFIX=$WINEPREFIX;WINEDEBUG=-all;/usr/lib/wine/wine64" \
  -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DCMAKE_UNITY_BUILD=ON \
  -DVORN_BUILD_BENCHMARKS=OFF -DVORN_GENERATE_DOCS=OFF -DVORN_GTEST_FROM_SOURCE=/usr/src/googletest
cmake --build "$build" -j2
# Now and then wine fails to start a test program (seen once in a run of
# 731: a pure function's test failed in 0.02 s, printing nothing, and passed
# on every rerun); a test that fails is run once more, and fails the stage
# if it fails again.
ctest --test-dir "$build" --output-on-failure -j2 --repeat until-pass:2
