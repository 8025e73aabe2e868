#!/usr/bin/env bash
# vorn's fish completion in a real fish: sources app/completion/vorn.fish and
# asks fish what it would complete (complete -C) for each command line.
# Exits 77 (skipped) where fish is missing.
# Usage: completion_fish_test.sh SCRIPTS_DIR VORN_DIR
set -u
scripts=${1:?usage: completion_fish_test.sh SCRIPTS_DIR VORN_DIR}
vorn_dir=${2:?usage: completion_fish_test.sh SCRIPTS_DIR VORN_DIR}

if ! command -v fish >/dev/null; then
    echo "SKIPPED: fish is not installed (Debian's fish), so the fish completion is not tried"
    exit 77
fi

dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
mkdir 'a dir'
touch -- notes.txt 'my file.txt' -e

failures=0

# expect LINE OFFERS...: fish completes LINE with exactly OFFERS (each
# "word<TAB>description", or the word alone), in any order.
expect() {
    local line=$1
    shift
    local got want
    got=$(HOME=$dir fish --no-config -c "set -gx PATH \$argv[1] \$PATH; source \$argv[2]; complete -C \$argv[3]" \
        "$vorn_dir" "$scripts/vorn.fish" "$line" | LC_ALL=C sort)
    want=$(printf '%s\n' "$@" | sed '/^$/d' | LC_ALL=C sort)
    if [[ $got != "$want" ]]; then
        echo "FAILED: '$line'"
        echo "  expected: $(paste -sd '|' <<<"$want")"
        echo "  got:      $(paste -sd '|' <<<"$got")"
        failures=$((failures + 1))
    fi
}

t=$'\t'
expect 'vorn li' "list${t}List active perches" "live${t}Live agent subcommands" \
    "list-working${t}List active working perches"
expect 'vorn live s' "start${t}Start a live agent" "stop${t}Stop a live agent or all live agents" \
    "signoff${t}Graceful signoff with INIT_SIGNOFF"
expect 'vorn poll x --t' "--timeout${t}TCP accept timeout in milliseconds"
expect 'vorn live signoff x -' "-m${t}Optional final commune message bundled with signoff" \
    "--message${t}Optional final commune message bundled with signoff" "-h${t}Print help" "--help${t}Print help"
expect 'vorn help li' "list${t}List active perches" "live${t}Live agent subcommands" \
    "list-working${t}List active working perches"
expect 'vorn send '
expect 'vorn hook'
expect 'vorn new-alarm a1 5m --message-file=' '--message-file=a dir/' '--message-file=my file.txt' \
    '--message-file=notes.txt' '--message-file=-e'
expect 'vorn new-alarm a1 5m --message-file ~/no' '~/notes.txt'
expect 'vorn new-alarm a1 5m --message-file=no' '--message-file=notes.txt'
expect 'vorn new-alarm a1 5m --message-file "my' 'my file.txt'

if ((failures > 0)); then
    echo "$failures fish completion check(s) failed"
    exit 1
fi
echo "fish completion offers what vorn answers, with descriptions"
