#!/usr/bin/env bash
# vorn's bash completion at a real prompt: an interactive bash in a tmux pane
# sets completion up with `source <(VORN_COMPLETE=bash vorn)` (after the
# bash-completion package where it is installed), TAB is pressed after each
# command line, and the line on the screen is read back; some lines are then
# run, to see what vorn makes of what was inserted. Exits 77 (skipped) where
# tmux is missing.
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
mkdir "$dir/awkward" "$dir/bin"
touch -- "$dir/awkward/-e" "$dir/awkward/a b" "$dir/awkward/it's" "$dir/awkward/~x" "$dir/awkward/x=y" \
    "$dir/awkward/a\\b"
ln -s "$vorn_dir/vorn" "$dir/bin/vorn"
# The scripts folder is not read here: what vorn prints is that file (a
# front-end test checks it byte for byte).
: "$scripts"
cat >"$dir/rc" <<RC
PS1='\$ '
HOME=${dir@Q}
PATH=${vorn_dir@Q}:\$PATH
cd ${dir@Q}
[[ -r /usr/share/bash-completion/bash_completion ]] && source /usr/share/bash-completion/bash_completion
source <(VORN_COMPLETE=bash vorn)
RC

tmux_ new-session -d -x 200 -y 20 -s prompt "bash --noprofile --rcfile ${dir@Q}/rc -i"

# The command line shown at the prompt, without the prompt.
prompt_line() { tmux_ capture-pane -p -t prompt | grep '^\$ ' | tail -n 1 | sed 's/^\$ //; s/ *$//'; }

failures=0

# completes TYPED SHOWN: after typing TYPED and pressing TAB, the prompt
# shows SHOWN (the screen keeps no trailing blanks).
completes() {
    local typed=$1 shown=$2 got
    tmux_ send-keys -t prompt -l "$typed"
    tmux_ send-keys -t prompt Tab
    for _ in $(seq 50); do
        got=$(prompt_line)
        [[ $got == "$shown" ]] && return 0
        sleep 0.1
    done
    echo "FAILED: '$typed' + TAB"
    echo "  expected: '$shown'"
    echo "  got:      '$got'"
    failures=$((failures + 1))
    return 1
}

# expect TYPED SHOWN: completes, then the line is cleared.
expect() {
    completes "$@"
    tmux_ send-keys -t prompt C-u
}

# runs TYPED SHOWN PRINTED: completes, then the line is run and vorn prints
# PRINTED (a command's rendering); the screen is cleared afterwards.
runs() {
    local printed=$3
    if completes "$1" "$2"; then
        tmux_ send-keys -t prompt Enter
        for _ in $(seq 50); do
            tmux_ capture-pane -p -t prompt | grep -qxF -- "$printed" && break
            sleep 0.1
        done
        if ! tmux_ capture-pane -p -t prompt | grep -qxF -- "$printed"; then
            echo "FAILED: running '$2' does not print '$printed':"
            tmux_ capture-pane -p -t prompt | sed '/^$/d; s/^/  /'
            failures=$((failures + 1))
        fi
    fi
    tmux_ send-keys -t prompt C-u clear Enter
    sleep 0.2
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
expect '~/bin/vorn live si' '~/bin/vorn live signoff'
# A tilde prefix stays on the line as typed, unquoted.
expect 'vorn new-alarm a1 5m --message-file ~/no' 'vorn new-alarm a1 5m --message-file ~/notes.txt'
expect 'vorn new-alarm a1 5m --message-file ~roo' 'vorn new-alarm a1 5m --message-file ~root/'

# Names that must reach vorn as they are, inserted as readline quotes them.
tmux_ send-keys -t prompt 'cd awkward' Enter
alarm='vorn new-alarm a1 5m --message-file'
# What vorn prints when the name reaches it as it is.
rendered() { "$vorn_dir/vorn" new-alarm a1 5m --message-file="$1"; }
runs "$alarm -" "$alarm ./-e" "$(rendered ./-e)"
runs "$alarm=-" "$alarm=-e" "$(rendered -e)"
runs "$alarm a\\ " "$alarm a\\ b" "$(rendered 'a b')"
runs "$alarm it" "$alarm it\\'s" "$(rendered "it's")"
runs "$alarm \\~" "$alarm \\~x" "$(rendered '~x')"
runs "$alarm x=" "$alarm x=y" "$(rendered 'x=y')"
runs "$alarm a\\\\" "$alarm a\\\\b" "$(rendered 'a\b')"

if ((failures > 0)); then
    echo "$failures check(s) at the prompt failed"
    exit 1
fi
echo "bash completes vorn at a real prompt"
