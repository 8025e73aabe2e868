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
# ctest lists the tests it skipped (or found disabled) in LastTestsDisabled.log,
# and leaves an earlier run's list in place when it skips none.
skipped=build/Testing/Temporary/LastTestsDisabled.log
rm -f "$skipped"
for command in "${commands[@]:0:2}"; do
  echo "+ $command"
  bash -euo pipefail -c "$command"
done

if [[ -s $skipped ]]; then
  echo "tests skipped although every tool they need is installed:" >&2
  cut -d: -f2- "$skipped" | while read -r test; do
    # The reason, from the test's output in the log of the run: a script's
    # "SKIPPED: reason" line, or the line after GoogleTest's "file:line: Skipped".
    reason=$(awk -v test="$test" '/^[0-9]+\/[0-9]+ Test: / { inside = substr($0, index($0, "Test: ") + 6) == test }
      inside && (/^SKIPPED: / || previous ~ /: Skipped$/) { print; exit }
      { previous = $0 }' build/Testing/Temporary/LastTest.log)
    echo "  $test: ${reason:-no reason given}" >&2
  done
  exit 1
fi
