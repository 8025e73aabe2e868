#!/usr/bin/env bash
# Builds vorn's Debian packages, vorn and libvorn-cli-dev, and a .tar.gz of
# the same tree (cmake/packaging.cmake) from a Release build laid out as
# Debian lays out a system: prefix /usr, zsh completion in vendor-completions,
# Debian's hardening flags (dpkg-buildflags, from dpkg-dev). Needs dpkg-dev
# and the build tools of the README. The packages land in BUILD_DIR/packages.
# Usage: scripts/debian-packages.sh [BUILD_DIR]   (default build-packages)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-packages}

# The packages carry stripped files, so no debug information is compiled in.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
# The same sources give the same packages: dates come from the last commit.
if [[ -z ${SOURCE_DATE_EPOCH:-} ]] && epoch=$(git log -1 --format=%ct 2>/dev/null); then
  export SOURCE_DATE_EPOCH=$epoch
fi

# Each file is compiled alone (no unity build), which proves that it includes
# what it uses.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DVORN_ZSH_COMPLETION_DIR=share/zsh/vendor-completions \
  -DVORN_BUILD_TESTS=OFF -DVORN_BUILD_BENCHMARKS=OFF -DVORN_UNITY_BUILD=OFF \
  "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" "-DCMAKE_SHARED_LINKER_FLAGS=$ldflags"
cmake --build "$build"
rm -rf "$build/packages"
(cd "$build" && cpack)
ls -l "$build"/packages/*.deb "$build"/packages/*.tar.gz
