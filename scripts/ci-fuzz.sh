#!/usr/bin/env bash
# With clang 19 and its libFuzzer runtime (Debian's), builds the two fuzz targets
# with AddressSanitizer and UndefinedBehaviorSanitizer, and fuzzes both at
# once (one process each, one per core) for a bounded time (FUZZ_SECONDS,
# default 30) from a scratch copy of each seed corpus (the checked-in corpora
# stay as they are). A crash, leak, timeout or memory blow-up ends libFuzzer
# with a non-zero status and fails the run; the input is left in the target's
# findings folder. A unity build, as every CI build but the README's and the
# packages' (docs/development.md).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-30}
build=build-ci-fuzz

scripts/ci-install-packages.sh fuzz

cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-19 \
  -DVORN_BUILD_FUZZER=ON -DVORN_BUILD_TESTS=OFF -DVORN_BUILD_BENCHMARKS=OFF \
  -DVORN_SANITIZE=fuzzer-no-link,address,undefined -DCMAKE_UNITY_BUILD=ON
cmake --build "$build" --target vorn_fuzz vorn_to_args_fuzz

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# fuzz TARGET SEEDS [OPTION...]: starts the libFuzzer binary TARGET from a copy
# of SEEDS in the background, its output kept in the scratch folder.
pids=() targets=()
fuzz() {
  local target=$1 seeds=$2
  shift 2
  mkdir -p "$scratch/$target" "$build/findings/$target"
  cp "$seeds"/* "$scratch/$target"/
  "$build/fuzz/$target" "$scratch/$target" "$@" -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/findings/$target/" \
    >"$scratch/$target.log" 2>&1 &
  pids+=("$!") targets+=("$target")
}

fuzz vorn_fuzz fuzz/corpus -dict=fuzz/vorn.dict
fuzz vorn_to_args_fuzz fuzz/to_args_corpus

# Each fuzzer's output after it ends, one after the other; any failure fails the stage.
status=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then outcome=passed; else outcome=FAILED status=1; fi
  echo "--- ${targets[$i]}: $outcome"
  cat "$scratch/${targets[$i]}.log"
done
exit "$status"
