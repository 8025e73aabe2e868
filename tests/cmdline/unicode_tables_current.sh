#!/usr/bin/env bash
# Checks that the committed cmdline/src/unicode_tables.cpp is what
# scripts/gen_unicode_tables.py makes of the Unicode Character Database
# installed here. Exits 77 (skipped) where python3 or the database is missing.
# Usage: unicode_tables_current.sh SOURCE_DIR [UCD_DIR]
set -euo pipefail
source_dir=$1
ucd=${2:-/usr/share/unicode}

if ! command -v python3 >/dev/null; then
  echo "SKIPPED: python3 is not installed, so the Unicode tables cannot be regenerated and compared"
  exit 77
fi
for file in UnicodeData.txt DerivedCoreProperties.txt EastAsianWidth.txt; do
  if [[ ! -r $ucd/$file ]]; then
    echo "SKIPPED: $ucd/$file is missing (install Debian's unicode-data package to compare the Unicode tables)"
    exit 77
  fi
done

fresh=$(mktemp)
trap 'rm -f "$fresh"' EXIT
python3 "$source_dir/scripts/gen_unicode_tables.py" --ucd "$ucd" --output "$fresh"
committed=$source_dir/cmdline/src/unicode_tables.cpp
if ! cmp -s "$committed" "$fresh"; then
  diff -u "$committed" "$fresh" | head -n 40 || true
  echo "cmdline/src/unicode_tables.cpp is not what the generator makes of $ucd."
  echo "Regenerate it with: python3 scripts/gen_unicode_tables.py --ucd $ucd"
  exit 1
fi
echo "cmdline/src/unicode_tables.cpp matches the Unicode Character Database in $ucd"
