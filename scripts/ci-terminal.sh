#!/usr/bin/env bash
# Installs Debian's tmux, then runs vorn in a real terminal (tests/app/
# terminal_session_test.sh) against the build of the README's test command.
# The test skips on a machine without tmux; here a skip fails the stage.
set -euo pipefail
cd "$(dirname "$0")/.."

export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y tmux

status=0
tests/app/terminal_session_test.sh "$PWD/build/app/vorn" || status=$?
if [[ $status -eq 77 ]]; then
  echo "the terminal test skipped although tmux was just installed"
fi
exit "$status"
