#!/usr/bin/env bash
# Runs the README's two commands as the README gives them (its first two sh
# blocks: the conformance suite, then every test), then fails if any test
# was skipped: on CI every optional tool is installed
# (scripts/ci-install-packages.sh tests), so a skip means a test that did
# not run where it should have.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ci-install-packages.sh tests

# The body of each ```sh block of the README, one per NUL-terminated record.
readme_commands() {
  awk '/^```sh$/ { block = ""; inside = 1; next }
       /^```$/ && inside { printf "%s%c", block, 0; inside = 0; next }
       inside { block = block $0 "\n" }' README.md
}
mapfile -d '' -t commands < <(readme_commands)
if ((${#commands[@]} < 2)); then
  echo "README.md has fewer than two sh blocks" >&2
  exit 1
fi
for command in "${commands[@]:0:2}"; do
  echo "+ $command"
  bash -euo pipefail -c "$command"
done

# ctest lists the tests that its run skipped (or found disabled) in
# LastTestsDisabled.log, having removed an earlier run's list before the
# tests (tests/CMakeLists.txt), and printed why below its summary.
if [[ -s build/Testing/Temporary/LastTestsDisabled.log ]]; then
  echo "tests skipped although every tool they need is installed:" >&2
  cmake -DBUILD_DIR=build -P tests/report_skipped_tests.cmake >&2
  exit 1
fi
