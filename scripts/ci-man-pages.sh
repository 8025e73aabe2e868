#!/usr/bin/env bash
# Checks the generated documents with the tools their readers use: every man
# page rendered by groff (Debian's groff-base) and checked by mandoc and
# man-db's lexgrog without a warning, showing its command's texts, and
# grammar.json validated against its JSON Schema (python3-jsonschema). The
# tools are installed when missing. The README's test command skips these
# tests on a machine without them; here they must run, so a skip fails the
# stage.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v groff >/dev/null || ! command -v mandoc >/dev/null || ! command -v lexgrog >/dev/null ||
   ! python3 -c 'import jsonschema' 2>/dev/null; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y groff-base mandoc man-db python3 python3-jsonschema
fi

build=build
cmake -S . -B "$build" -G Ninja
cmake --build "$build" --target docs_tests
output=$("$build/tests/docs/docs_tests" --gtest_filter='ManPages.*:RoffEscaping.*') || { echo "$output"; exit 1; }
echo "$output"
if grep -q '\[  SKIPPED \]' <<<"$output"; then
  echo "the man page tests were skipped although groff, mandoc and lexgrog are installed" >&2
  exit 1
fi
ctest --test-dir "$build" -R '^grammar_json_matches_schema$' --output-on-failure --no-tests=error |
  tee "$build/schema-test.log"
if grep -q 'Skipped' "$build/schema-test.log"; then
  echo "grammar.json was not validated although python3-jsonschema is installed" >&2
  exit 1
fi
