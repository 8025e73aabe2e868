#!/usr/bin/env bash
# Installs clang 19 with its libFuzzer runtime, builds the fuzz target with
# AddressSanitizer and UndefinedBehaviorSanitizer, and fuzzes for a bounded
# time from a scratch copy of the seed corpus (the checked-in corpus stays as
# it is). A crash, leak, timeout or memory blow-up ends libFuzzer with a
# non-zero status and fails the run; the input is left in the findings folder.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
build=build-ci-fuzz

export DEBIAN_FRONTEND=noninteractive
apt-get update && apt-get install -y clang-19 libclang-rt-19-dev

cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-19 \
  -DVORN_BUILD_FUZZER=ON -DVORN_BUILD_TESTS=OFF -DVORN_BUILD_BENCHMARKS=OFF \
  -DVORN_SANITIZE=fuzzer-no-link,address,undefined
cmake --build "$build" --target vorn_fuzz

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp fuzz/corpus/* "$corpus"/
mkdir -p "$build/findings"
"$build/fuzz/vorn_fuzz" "$corpus" -dict=fuzz/vorn.dict -max_total_time="$seconds" \
  -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/findings/"
