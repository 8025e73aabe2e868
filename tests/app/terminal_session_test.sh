#!/usr/bin/env bash
# vorn in a real terminal: tmux runs it in a pane with COLUMNS, NO_COLOR,
# CLICOLOR and CLICOLOR_FORCE unset, and the pane is read back. Help lines
# fit in 80 columns with every word whole and in order; on a 200-column
# terminal they take at most 100; help on a pipe is laid out at 100 whatever
# the terminal beside it, and help on the terminal for the terminal whatever
# the pipe beside it; an error is coloured; NO_COLOR=1 and a pipe give no
# escape sequences; a reader that closes the pipe early gets no error.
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

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# Prints what a pane of $columns columns (80 unless set) shows after running
# the given command line (wrapped lines joined); with "-e" first, escape
# sequences included.
pane_after() {
  local flags=()
  if [[ $1 == -e ]]; then
    flags+=(-e)
    shift
  fi
  local command
  printf -v command '%q ' "$@"
  tmux_ new-session -d -x "${columns:-80}" -y 200 -s run \
    "env -u COLUMNS -u NO_COLOR -u CLICOLOR -u CLICOLOR_FORCE $command; tmux wait-for -S vorn-done; sleep 600"
  timeout 20 tmux -L "$socket" wait-for vorn-done
  tmux_ capture-pane -p -J "${flags[@]}" -t run
  tmux_ kill-session -t run
}

words() { tr -s ' \n' '\n\n' | sed '/^$/d'; }

# The widest line of standard input, in characters.
widest() {
  local line widest=0
  while IFS= read -r line; do
    ((${#line} > widest)) && widest=${#line}
  done
  echo "$widest"
}

scratch=$(mktemp -d)
trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$scratch"' EXIT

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
    fail "vorn $page: the words in the terminal differ from the help on a pipe"
  fi
done

# A wide terminal: lines up to 100 columns, no wider.
shown=$(columns=200 pane_after "$vorn" new-alarm --help)
width=$(widest <<<"$shown")
if ((width > 100 || width <= 80)); then
  fail "vorn new-alarm --help on a 200-column terminal: the widest line has $width columns, not 81 to 100"
fi

# Each stream laid out for itself: help on a pipe beside a 60-column terminal
# at 100 columns, help on that terminal beside a pipe at 60 (help for an
# empty command line goes to standard error).
COLUMNS=100 "$vorn" poll --help >"$scratch/poll-100"
COLUMNS=60 "$vorn" poll --help >"$scratch/poll-60"
COLUMNS=100 "$vorn" 2>"$scratch/root-100" || true
COLUMNS=60 "$vorn" 2>"$scratch/root-60" || true
columns=60 pane_after sh -c "'$vorn' poll --help | cat >'$scratch/poll-piped'" >/dev/null
columns=60 pane_after sh -c "'$vorn' 2>&1 >/dev/tty | cat >'$scratch/root-piped'" >/dev/null
# (The pane's empty lines after the text are dropped.)
printf '%s\n' "$(columns=60 pane_after sh -c "'$vorn' poll --help 2>/dev/null")" >"$scratch/poll-terminal"
printf '%s\n' "$(columns=60 pane_after sh -c "'$vorn' 2>&1 >/dev/null")" >"$scratch/root-terminal"
for pair in poll-piped:poll-100 root-piped:root-100 poll-terminal:poll-60 root-terminal:root-60; do
  if ! cmp -s "$scratch/${pair%%:*}" "$scratch/${pair##*:}"; then
    fail "${pair%%:*} is not laid out as ${pair##*:}: $(diff "$scratch/${pair%%:*}" "$scratch/${pair##*:}" | head -n 4)"
  fi
done

# A reader that has seen enough closes the pipe: vorn ends without a word.
pane_after sh -c "'$vorn' live context-save me \$(seq 1 30000) 2>'$scratch/closed-err' | head -c 10 >/dev/null" \
  >/dev/null
if [[ -s $scratch/closed-err ]]; then
  fail "a closed pipe gave: $(head -c 200 "$scratch/closed-err")"
fi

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
echo "vorn fits 80- and 200-column terminals and pipes, colours its errors there, stays plain under NO_COLOR and in a pipe, and is quiet when the reader leaves"
