#!/usr/bin/env bash
# Sources the generated bash completion of vorn in this bash and checks what
# it offers for a table of command lines.
# Usage: bash_completion_test.sh COMPLETION_SCRIPT
set -u

script=${1:?usage: bash_completion_test.sh COMPLETION_SCRIPT}
# shellcheck source=/dev/null
source "$script" || { echo "FAIL: cannot source $script"; exit 1; }

failures=0

if [[ $(complete -p vorn 2>/dev/null) != "complete -F _vorn vorn" ]]; then
    echo "FAIL: the script does not register _vorn for vorn: '$(complete -p vorn 2>&1)'"
    failures=$((failures + 1))
fi

# expect LINE OFFERS...: completing LINE with the cursor at its end offers
# exactly OFFERS (in any order). A LINE ending in a space completes a new word.
expect() {
    local line=$1
    shift
    local -a words
    read -r -a words <<<"$line"
    [[ $line == *' ' ]] && words+=('')
    COMP_WORDS=("${words[@]}")
    COMP_CWORD=$((${#words[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    _vorn vorn "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    local got want
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' ')
    want=$(printf '%s\n' "$@" | sort | paste -sd ' ')
    if [[ $got != "$want" ]]; then
        echo "FAIL: '$line'"
        echo "  expected: $want"
        echo "  got:      $got"
        failures=$((failures + 1))
    fi
}

visible_top=(setup poll send ring list whoami stop cleanup-session gsd-setup reboot
    session-resume plugin-session-start live new-alarm list-working doctor help)
live_commands=(start stop list commune pulse-wait list-psyches context-save psyche-download
    clear-psyche revive boot-spine signoff amend-signoff fork pick-spec help)

# First word: visible subcommands and help, never a hidden one or a hidden alias.
expect 'vorn ' "${visible_top[@]}"
expect 'vorn li' list list-working live
expect 'vorn s' setup send stop session-resume
expect 'vorn hook'
expect 'vorn del'
expect 'vorn as'
expect 'vorn _'
expect 'vorn sig'
expect 'vorn -' -h --help -V --version
# The live group.
expect 'vorn live ' "${live_commands[@]}"
expect 'vorn live st' start stop
expect 'vorn live start --' --period --help
# Switches of the subcommand reached, with values skipped.
expect 'vorn poll --ti' --timeout
expect 'vorn poll ' --setup --live --psyche --timeout --session-id --pulse-interval --once -h --help
expect 'vorn poll --timeout 5 myid --o' --once
expect 'vorn poll --timeout '
expect 'vorn poll --timeout = 5 --on' --once
expect 'vorn send x --' --reply-to --deferred --help
expect 'vorn whoami -' -h --help
# A hidden subcommand or alias that was typed out still leads to its switches.
expect 'vorn deliver x --re' --reply-to
expect 'vorn hook-check --' --help
# Once the trailing message list has begun, every word is part of it.
expect 'vorn new-alarm a1 5m wake --'
expect 'vorn new-alarm a1 5m --' --message-file --help
# Nothing after an unknown word, after `--`, or for a subcommand-less `help`.
expect 'vorn sned '
expect 'vorn send -- '
expect 'vorn help li' list list-working live
expect 'vorn help live st' start stop
expect 'vorn help send '
# A path value completes file names.
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
touch "$dir/notes.txt" "$dir/other.txt"
expect "vorn new-alarm a1 5m --message-file $dir/no" "$dir/notes.txt"

if ((failures > 0)); then
    echo "$failures completion check(s) failed"
    exit 1
fi
echo "all completion checks passed"
