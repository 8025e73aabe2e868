#!/usr/bin/env bash
# vorn in a real terminal: tmux runs it in an 80-column pane with COLUMNS,
# NO_COLOR and CLICOLOR_FORCE unset, and the pane is read back. Help lines
# fit in 80 columns with every word whole and in order; an error is coloured;
# NO_COLOR=1 and a pipe give no escape sequences.
# Exits 77 (skipped) where tmux is missing.
# Usage: terminal_session_test.sh VORN
set -euo pipefail
vorn=$1
export LC_ALL=C.UTF-8
unset TMUX  # a private server even when the tests run inside tmux

if ! command -v tmux >/dev/null; then
  echo "SKIPPED: tmux is not installed (Debian's tmux), so vorn is not tried in a real terminal"
  exit 77
fi

socket=vorn-terminal-test-$$
tmux_() { tmux -L "$socket" -f /dev/null "$@"; }
trap 'tmux_ kill-server 2>/dev/null || true' EXIT

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# Prints what an 80-column pane shows after running the given command line
# (wrapped lines joined); with "-e" first, escape sequences included.
pane_after() {
  local flags=()
  if [[ $1 == -e ]]; then
    flags+=(-e)
    shift
  fi
  local command
  printf -v command '%q ' "$@"
  tmux_ new-session -d -x 80 -y 200 -s run \
    "env -u COLUMNS -u NO_COLOR -u CLICOLOR_FORCE $command; tmux wait-for -S vorn-done; sleep 600"
  timeout 20 tmux -L "$socket" wait-for vorn-done
  tmux_ capture-pane -p -J "${flags[@]}" -t run
  tmux_ kill-session -t run
}

words() { tr -s ' \n' '\n\n' | sed '/^$/d'; }

for page in "--help" "live --help" "live pick-spec --help" "new-alarm --help"; do
  read -ra args <<<"$page"
  shown=$(pane_after "$vorn" "${args[@]}")
  while IFS= read -r line; do
    read -ra line_words <<<"$line"
    if ((${#line} > 80 && ${#line_words[@]} > 1)); then
      fail "vorn $page: a line of ${#line} columns: $line"
    fi
  done <<<"$shown"
  if ! diff <(words <<<"$shown") <(env -u COLUMNS "$vorn" "${args[@]}" | words) >/dev/null; then
    fail "vorn $page: the words in the terminal differ from the unwrapped help"
  fi
done

error=$(pane_after -e "$vorn" sned)
first_line=${error%%$'\n'*}
before_label=${first_line%%error:*}
if [[ $before_label != *$'\e['*31m* ]]; then
  fail "the error label is not red: $(cat -v <<<"$first_line")"
fi
if [[ $error != *$'\e['*sned* ]]; then
  fail "the offending word is not coloured: $(cat -v <<<"$first_line")"
fi

for plain in "env NO_COLOR=1 $vorn sned" "sh -c '$vorn sned 2>&1 | cat'"; do
  shown=$(eval "pane_after -e $plain")
  if [[ $shown == *$'\e'* ]]; then
    fail "escape sequences from: $plain: $(cat -v <<<"$shown" | head -n 3)"
  fi
  if [[ $shown != *"error: unrecognized subcommand 'sned'"* ]]; then
    fail "no error from: $plain"
  fi
done

if ((failures > 0)); then
  exit 1
fi
echo "vorn fits an 80-column terminal, colours its errors there, and stays plain under NO_COLOR and in a pipe"
