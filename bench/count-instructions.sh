#!/usr/bin/env bash
# Mean instructions per parse_command_line call over the conformance vectors,
# counted by callgrind on an optimised build of the benchmark binary.
# Usage: bench/count-instructions.sh [ROUNDS]   (default 100 rounds of all the vectors)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-100}
build=build-release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORN_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target vorn_bench >/dev/null
out=$(mktemp)
trap 'rm -f "$out"' EXIT
# The loop reports "<calls> parses, <commands> commands".
calls=$(valgrind --tool=callgrind --callgrind-out-file="$out" \
  --toggle-collect='vorn::cli::parse_command_line*' \
  "$build/bench/vorn_bench" --loop="$rounds" 2>/dev/null | awk '/ parses, / {print $1}')
total=$(awk '/^(summary|totals):/ {print $2; exit}' "$out")
echo "instructions: $total over $calls calls = $((total / calls)) per parse_command_line call"
