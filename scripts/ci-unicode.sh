#!/usr/bin/env bash
# Installs Debian's unicode-data (the Unicode Character Database) and python3,
# then checks that the committed Unicode tables are what
# scripts/gen_unicode_tables.py makes of the database. The check skips on a
# machine without them; here a skip fails the stage.
set -euo pipefail
cd "$(dirname "$0")/.."

export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y unicode-data python3

status=0
tests/cmdline/unicode_tables_current.sh "$PWD" || status=$?
if [[ $status -eq 77 ]]; then
  echo "the Unicode tables check skipped although unicode-data and python3 were just installed"
fi
exit "$status"
