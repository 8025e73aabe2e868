#!/usr/bin/env bash
# Renders the generated man pages with groff (Debian's groff-base, installed
# when missing): every page without a warning, showing its command's texts.
# The README's test command skips these tests on a machine without groff;
# here they must run, so a skip fails the stage.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v groff >/dev/null; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y groff-base
fi

build=build
cmake -S . -B "$build" -G Ninja
cmake --build "$build" --target docs_tests
output=$("$build/tests/docs/docs_tests" --gtest_filter='ManPages.*:RoffEscaping.*') || { echo "$output"; exit 1; }
echo "$output"
if grep -q '\[  SKIPPED \]' <<<"$output"; then
  echo "the man page tests were skipped although groff is installed" >&2
  exit 1
fi
