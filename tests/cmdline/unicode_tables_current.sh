#!/usr/bin/env bash
# Checks that the committed cmdline/src/unicode_tables.cpp is what
# scripts/gen_unicode_tables.py makes of the Unicode Character Database that
# scripts/install-unicode-data.sh installs. Exits 77 (skipped) where python3
# or the database is missing.
# Usage: unicode_tables_current.sh SOURCE_DIR
set -euo pipefail
source_dir=$1

if ! command -v python3 >/dev/null; then
  echo "SKIPPED: python3 is not installed (Debian's python3), so the Unicode tables cannot be regenerated and compared"
  exit 77
fi
exec python3 "$source_dir/scripts/gen_unicode_tables.py" --check
