#!/usr/bin/env bash
# Installs nushell, which Debian does not package, from npm (the package
# `nushell` carries the `nu` binary) into its own folder: VORN_NUSHELL_DIR
# where that is set, else build/nushell in the repository. The completion
# tests and the packages stage run node_modules/.bin/nu from there, and skip
# the nushell checks where it is missing. npm comes from Debian's packages
# where it is not installed yet.
# Usage: scripts/install-nushell.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# The release the nushell script is written and tested for.
package=nushell@0.115.1
folder=${VORN_NUSHELL_DIR:-$PWD/build/nushell}

if ! command -v npm >/dev/null; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y npm
fi
npm install --prefix "$folder" --no-save --no-audit --no-fund "$package"
"$folder/node_modules/.bin/nu" --version
