#!/usr/bin/env bash
# Installs the Unicode Character Database (scripts/install-unicode-data.sh),
# then checks that the committed Unicode tables are what
# scripts/gen_unicode_tables.py makes of it. The check skips on a machine
# without it; here a skip fails the stage.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-unicode-data.sh

status=0
tests/cmdline/unicode_tables_current.sh "$PWD" || status=$?
if [[ $status -eq 77 ]]; then
  echo "the Unicode tables check skipped although the database was just installed"
fi
exit "$status"
