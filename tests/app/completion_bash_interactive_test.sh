#!/usr/bin/env bash
# vorn's bash completion at a real prompt: an interactive bash in a tmux pane
# sources app/completion/vorn.bash, TAB is pressed after each command line,
# and the line on the screen is read back. Exits 77 (skipped) where tmux is
# missing.
# Usage: completion_bash_interactive_test.sh SCRIPTS_DIR VORN_DIR
set -u
scripts=${1:?usage: completion_bash_interactive_test.sh SCRIPTS_DIR VORN_DIR}
vorn_dir=${2:?usage: completion_bash_interactive_test.sh SCRIPTS_DIR VORN_DIR}
export LC_ALL=C.UTF-8
unset TMUX  # a private server even when the tests run inside tmux

if ! command -v tmux >/dev/null; then
    echo "SKIPPED: tmux is not installed (Debian's tmux), so bash completion is not tried at a prompt"
    exit 77
fi

dir=$(mktemp -d) || exit 1
socket=vorn-completion-test-$$
tmux_() { tmux -L "$socket" -f /dev/null "$@"; }
trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$dir"' EXIT
touch "$dir/notes.txt" "$dir/my file.txt"
cat >"$dir/rc" <<RC
PS1='\$ '
PATH=${vorn_dir@Q}:\$PATH
cd ${dir@Q}
source ${scripts@Q}/vorn.bash
RC

tmux_ new-session -d -x 200 -y 20 -s prompt "bash --noprofile --rcfile ${dir@Q}/rc -i"

# The command line shown at the prompt, without the prompt.
prompt_line() { tmux_ capture-pane -p -t prompt | grep '^\$ ' | tail -n 1 | sed 's/^\$ //; s/ *$//'; }

failures=0

# expect TYPED SHOWN: after typing TYPED and pressing TAB, the prompt shows
# SHOWN (the screen keeps no trailing blanks); the line is cleared afterwards.
expect() {
    local typed=$1 shown=$2 got
    tmux_ send-keys -t prompt -l "$typed"
    tmux_ send-keys -t prompt Tab
    for _ in $(seq 50); do
        got=$(prompt_line)
        [[ $got == "$shown" ]] && break
        sleep 0.1
    done
    if [[ $got != "$shown" ]]; then
        echo "FAILED: '$typed' + TAB"
        echo "  expected: '$shown'"
        echo "  got:      '$got'"
        failures=$((failures + 1))
    fi
    tmux_ send-keys -t prompt C-u
}

# Wait for the prompt.
for _ in $(seq 50); do
    [[ -n $(prompt_line) ]] && break
    sleep 0.1
done

expect 'vorn live si' 'vorn live signoff'
expect 'vorn poll x --t' 'vorn poll x --timeout'
expect 'vorn new-alarm a1 5m --message-file=no' 'vorn new-alarm a1 5m --message-file=notes.txt'
expect 'vorn new-alarm a1 5m --message-file my' 'vorn new-alarm a1 5m --message-file my\ file.txt'
expect 'vorn send ' 'vorn send'

if ((failures > 0)); then
    echo "$failures check(s) at the prompt failed"
    exit 1
fi
echo "bash completes vorn at a real prompt"
