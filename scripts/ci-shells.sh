#!/usr/bin/env bash
# Installs Debian's zsh, fish, tmux and bash-completion (the bash at the
# prompt sets vorn's completion up after it), then runs vorn's completion in
# each shell for real (tests/app/completion_*_test.sh) against the build of
# the README's test command. The tests skip on a machine without these shells;
# here a skip fails the stage.
set -euo pipefail
cd "$(dirname "$0")/.."

export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y zsh fish tmux bash-completion

status=0
for shell in bash zsh fish bash_interactive; do
  result=0
  tests/app/completion_${shell}_test.sh "$PWD/app/completion" "$PWD/build/app" || result=$?
  if [[ $result -eq 77 ]]; then
    echo "the $shell completion test skipped although its shell was just installed"
  fi
  if [[ $result -ne 0 ]]; then
    status=1
  fi
done
exit "$status"
