#!/usr/bin/env bash
# vorn's bash completion in this bash: sources app/completion/vorn.bash, sets
# what bash sets for a completion function (COMP_WORDS, COMP_CWORD, COMP_LINE,
# COMP_POINT, and the word to replace as $2), calls _vorn and checks COMPREPLY.
# Usage: completion_bash_test.sh SCRIPTS_DIR VORN_DIR
set -u
scripts=${1:?usage: completion_bash_test.sh SCRIPTS_DIR VORN_DIR}
PATH=${2:?usage: completion_bash_test.sh SCRIPTS_DIR VORN_DIR}:$PATH

# shellcheck source=/dev/null
source "$scripts/vorn.bash" || { echo "FAILED: cannot source $scripts/vorn.bash"; exit 1; }
[[ $(complete -p vorn) == "complete -F _vorn vorn" ]] || { echo "FAILED: _vorn is not registered for vorn"; exit 1; }

dir=$(mktemp -d) || exit 1
said=$(mktemp) || exit 1
trap 'rm -rf "$dir" "$said"' EXIT
cd "$dir" || exit 1
mkdir 'a dir'
touch notes.txt 'my file.txt'

failures=0

# expect LINE [WORD] -- OFFERS...: completing LINE, with the cursor at its end
# (or at COMP_POINT=N given as CURSOR=N before LINE), offers exactly OFFERS in
# any order, and says nothing. WORD is what bash hands the function as the
# word to replace; by default the text after the line's last blank, '=' or
# ':'. The command's word as typed is LINE's first.
expect() {
    local point=
    if [[ $1 == CURSOR=* ]]; then point=${1#CURSOR=}; shift; fi
    local line=$1
    shift
    point=${point:-${#line}}
    local before=${line:0:point} word
    if [[ $1 != -- ]]; then
        word=$1
        shift
    else
        word=${before##*[ =:]}
    fi
    shift  # --
    # COMP_WORDS as bash splits them: at blanks, with '=' and ':' words of their own.
    local -a words
    read -r -a words <<<"$(sed 's/[=:]/ & /g' <<<"$line")"
    [[ $before == *[' =:'] ]] && words+=('')
    COMP_WORDS=("${words[@]}")
    COMP_CWORD=$((${#words[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=$point
    COMPREPLY=()
    _vorn "${line%% *}" "$word" "${COMP_WORDS[COMP_CWORD - 1]}" 2>"$said"
    local got want
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort)
    want=$(printf '%s\n' "$@" | sort)
    if [[ $got != "$want" || -s $said ]]; then
        echo "FAILED: '$line' (cursor at $point)"
        echo "  expected: $(paste -sd '|' <<<"$want")"
        echo "  got:      $(paste -sd '|' <<<"$got")"
        [[ -s $said ]] && echo "  said:     $(<"$said")"
        failures=$((failures + 1))
    fi
}

top=(setup poll send ring list whoami stop cleanup-session gsd-setup reboot session-resume
    plugin-session-start live new-alarm list-working doctor help)

expect 'vorn ' -- "${top[@]}"
expect 'vorn li' -- list live list-working
expect CURSOR=7 'vorn li x' -- list live list-working
expect 'vorn live s' -- start stop signoff
expect 'vorn poll x --t' -- --timeout
expect 'vorn live signoff x -' -- -m --message -h --help
expect 'vorn deliver x --re' -- --reply-to
expect 'vorn help li' -- list live list-working
# Nothing: a free-text value, a hidden name, a switch given already, a number.
expect 'vorn send ' --
expect 'vorn hook' --
expect 'vorn poll --setup x --set' --
expect 'vorn poll x --timeout=' --
# File names for a path: after a blank, after '=' (bash's word starts there),
# inside quotes and after a backslash; names with blanks come back whole.
expect 'vorn new-alarm a1 5m --message-file ' -- 'a dir' 'my file.txt' notes.txt
expect 'vorn new-alarm a1 5m --message-file=' -- 'a dir' 'my file.txt' notes.txt
expect 'vorn new-alarm a1 5m --message-file=no' -- notes.txt
expect 'vorn new-alarm a1 5m --message-file "my f' 'my f' -- 'my file.txt'
expect 'vorn new-alarm a1 5m --message-file=my\ f' 'my\ f' -- 'my file.txt'

# Names that must reach vorn unchanged. A name that is a word of its own and
# starts with '-' comes behind ./ (as -e it would be a switch); readline
# quotes the rest as it inserts them.
mkdir awkward
touch -- awkward/-e 'awkward/a b' "awkward/it's" 'awkward/~x' 'awkward/x=y' 'awkward/a\b'
cd awkward || exit 1
expect 'vorn new-alarm a1 5m --message-file ' -- ./-e 'a b' "it's" '~x' 'x=y' 'a\b'
expect 'vorn new-alarm a1 5m --message-file -' -- ./-e
expect 'vorn new-alarm a1 5m --message-file=-' -- -e
expect 'vorn new-alarm a1 5m --message-file a\\' 'a\\' -- 'a\b'
expect "vorn new-alarm a1 5m --message-file 'it" "it" -- "it's"
expect 'vorn new-alarm a1 5m --message-file \~' '\~' -- '~x'
# bash's word starts after '=': what it keeps is taken off.
expect 'vorn new-alarm a1 5m --message-file x=' -- y
cd "$dir" || exit 1

# The command as typed: ~/ is expanded before vorn runs, and a vorn that
# cannot run gives nothing and says nothing.
mkdir -p home/bin
ln -s "$(command -v vorn)" home/bin/vorn
HOME=$dir/home expect '~/bin/vorn li' -- list live list-working
HOME=$dir/home expect '~/bin/vorn new-alarm a1 5m --message-file ~/b' -- '~/bin'
expect '/nowhere/vorn li' --

# A tilde that starts the word: ~ and ~user complete to user names, as bash
# completes them, never to names beside the home folder (here al, beside
# alice and alfa.txt); ~/ and ~user/ to the paths they stand for.
mkdir -p tilde/al tilde/alice
touch tilde/alfa.txt tilde/al/notes.txt
mapfile -t users < <(compgen -P '~' -u)
mapfile -t al_users < <(compgen -P '~' -u al)
me=$(id -un)
alarm='vorn new-alarm a1 5m --message-file'
HOME=$dir/tilde/al expect "$alarm ~" -- "${users[@]}"
HOME=$dir/tilde/al expect "$alarm ~al" -- "${al_users[@]}"
HOME=$dir/tilde/al expect "$alarm ~/" -- '~/notes.txt'
HOME=$dir/tilde/al expect "$alarm ~$me/$(basename "$(mktemp -u -p ~)")" --
HOME=$dir/tilde/al expect "$alarm=~" --
expect "$dir/notes.txt li" --

# Set up in one line from vorn itself, in a bash that has nothing else.
# shellcheck disable=SC2016
got=$(bash --norc --noprofile -c 'source <(VORN_COMPLETE=bash vorn) && complete -p vorn && declare -F _vorn' 2>&1)
if [[ $got != $'complete -F _vorn vorn\n_vorn' ]]; then
    echo "FAILED: source <(VORN_COMPLETE=bash vorn) gives: $got"
    failures=$((failures + 1))
fi

if ((failures > 0)); then
    echo "$failures bash completion check(s) failed"
    exit 1
fi
echo "bash completion offers what vorn answers"
