#!/usr/bin/env bash
# vorn's fish completion in a real fish: sources app/completion/vorn.fish and
# asks fish what it would complete (complete -C) for each command line; some
# words offered are then put on a command line as fish inserts them (escaped)
# and run, to see what vorn makes of them. First, without fish, the script is
# checked for syntax that fish 3.1 does not read. Exits 77 (skipped) where
# fish is missing.
# Usage: completion_fish_test.sh SCRIPTS_DIR VORN_DIR
set -u
scripts=${1:?usage: completion_fish_test.sh SCRIPTS_DIR VORN_DIR}
vorn_dir=${2:?usage: completion_fish_test.sh SCRIPTS_DIR VORN_DIR}

failures=0

# The script is for fish 3.1 and later (Ubuntu 22.04 has 3.3, Debian 11 has
# 3.1), while a test machine has a newer fish that reads everything. So the
# constructs added after 3.1 are looked for by name, each with the release
# that brought it (from fish's release notes):
#   $(cmd) and "$(cmd)"                      3.4
#   open-ended slices $v[2..] and $v[..2]    3.2
#   string pad, string split -f/--fields     3.2
#   fish_add_path, $status_generation        3.2
#   string match -g/--groups-only            3.4
#   path (the builtin)                       3.5
#   set -f/--function                        3.5
#   string shorten                           3.6
#   commandline -x/--tokens-expanded         4.0
# Comments are left out; a line that needs one of these fails the test.
newer=(
    '\$\('
    '\[[0-9-]*\.\.\]' '\[\.\.[0-9-]*\]'
    'string +pad' 'string +split.* (-f|--fields)'
    'fish_add_path' 'status_generation'
    'string +match.* (-[a-z]*g|--groups-only)'
    '(^|[;|(] *)path +[a-z]'
    '(^| )set +(-[a-z]*f|--function)'
    'string +shorten'
    'commandline.* (-[a-z]*x|--tokens-expanded)'
)
code=$(sed 's/^ *#.*//; s/ #.*//' "$scripts/vorn.fish")
for pattern in "${newer[@]}"; do
    if grep -En -- "$pattern" <<<"$code"; then
        echo "FAILED: vorn.fish uses syntax newer than fish 3.1 (/$pattern/)"
        failures=$((failures + 1))
    fi
done

if ! command -v fish >/dev/null; then
    ((failures > 0)) && exit 1
    echo "SKIPPED: fish is not installed (Debian's fish), so the fish completion is not tried"
    exit 77
fi

dir=$(mktemp -d) || exit 1
said=$(mktemp) || exit 1
trap 'rm -rf "$dir" "$said"' EXIT
cd "$dir" || exit 1
mkdir 'a dir'
touch -- notes.txt 'my file.txt' -e

# The script as set up: sourced from the scripts folder, or what vorn prints.
setup='source $argv[2]'

# expect LINE OFFERS...: fish completes LINE with exactly OFFERS (each
# "word<TAB>description", or the word alone), in any order, and says nothing.
expect() {
    local line=$1
    shift
    local got want
    got=$(HOME=$dir fish --no-config -c "set -gx PATH \$argv[1] \$PATH; $setup; complete -C \$argv[3]" \
        "$vorn_dir" "$scripts/vorn.fish" "$line" 2>"$said" | LC_ALL=C sort)
    want=$(printf '%s\n' "$@" | sed '/^$/d' | LC_ALL=C sort)
    if [[ $got != "$want" || -s $said ]]; then
        echo "FAILED: '$line'"
        echo "  expected: $(paste -sd '|' <<<"$want")"
        echo "  got:      $(paste -sd '|' <<<"$got")"
        [[ -s $said ]] && echo "  said:     $(<"$said")"
        failures=$((failures + 1))
    fi
}

# runs LINE PRINTED...: every word fish completes LINE with, put in place of
# LINE's last word as fish inserts it (escaped), makes a line that vorn
# renders as one of PRINTED (in any order).
runs() {
    local line=$1
    shift
    local got want
    got=$(HOME=$dir fish --no-config -c "set -gx PATH \$argv[1] \$PATH; $setup
        for word in (complete -C \$argv[3])
            eval (string replace -r -- '[^ ]*\$' '' \$argv[3])(string escape -- \$word)
        end" "$vorn_dir" "$scripts/vorn.fish" "$line" 2>&1 | LC_ALL=C sort)
    want=$(printf '%s\n' "$@" | LC_ALL=C sort)
    if [[ $got != "$want" ]]; then
        echo "FAILED: running what completes '$line'"
        echo "  expected: $(paste -sd '|' <<<"$want")"
        echo "  got:      $(paste -sd '|' <<<"$got")"
        failures=$((failures + 1))
    fi
}

t=$'\t'
# answered WORDS...: what vorn answers fish after WORDS (the last one the word
# being completed), one "word<TAB>description" a line: the words offered
# are checked against the grammar in the C++ tests, and fish must show them
# as vorn gives them.
answered() { VORN_COMPLETE=fish "$vorn_dir/vorn" --complete-request "$@" | tail -n +6; }

expect 'vorn li' "$(answered li)"
expect 'vorn live s' "$(answered live s)"
expect 'vorn poll x --t' "$(answered poll x --t)"
expect 'vorn live signoff x -' "$(answered live signoff x -)"
expect 'vorn help li' "$(answered help li)"
# What a value wants, as the description of the word that leaves the line
# as it is, where nothing else is offered.
expect 'vorn send ' "${t}<TARGET>: text in UTF-8"
expect 'vorn poll x --timeout ' "${t}<TIMEOUT>: a whole number from 0 up"
expect 'vorn live pulse-wait ' "${t}<SECONDS>: a whole number from 0 up"
expect 'vorn live pulse-wait 1'
expect 'vorn hook'
expect 'vorn new-alarm a1 5m --message-file=' '--message-file=a dir/' '--message-file=my file.txt' \
    '--message-file=notes.txt' '--message-file=-e'
# A name that is a word of its own and starts with '-' comes behind its
# folder's path (as -e it would be a switch).
expect 'vorn new-alarm a1 5m --message-file ' 'a dir/' 'my file.txt' 'notes.txt' "$dir/-e"
expect 'vorn new-alarm a1 5m --message-file -' "$dir/-e"
expect 'vorn new-alarm a1 5m --message-file ~/no' '~/notes.txt'
expect 'vorn new-alarm a1 5m --message-file=no' '--message-file=notes.txt'
expect 'vorn new-alarm a1 5m --message-file "my' 'my file.txt'

# The command as typed: ~/ is expanded before vorn runs, and a vorn that
# cannot run gives nothing and says nothing.
mkdir bin
ln -s "$vorn_dir/vorn" bin/vorn
expect '~/bin/vorn li' "$(answered li)"
expect '/nowhere/vorn li'
expect "$dir/notes.txt li"

# Names that must reach vorn as they are.
mkdir awkward
touch -- awkward/-e 'awkward/a b' "awkward/it's" 'awkward/~x' 'awkward/x=y' 'awkward/a\b'
cd awkward || exit 1
# What vorn prints when each name reaches it as it is.
rendered() {
    local name
    for name; do
        "$vorn_dir/vorn" new-alarm a1 5m --message-file="$name"
    done
}
runs 'vorn new-alarm a1 5m --message-file ' "$(rendered "$dir/awkward/-e" 'a b' "it's" '~x' 'x=y' 'a\b')"
runs 'vorn new-alarm a1 5m --message-file=' "$(rendered -e 'a b' "it's" '~x' 'x=y' 'a\b')"
cd "$dir" || exit 1

# Set up in one line from vorn itself.
setup='VORN_COMPLETE=fish vorn | source'
expect 'vorn live s' "$(answered live s)"

if ((failures > 0)); then
    echo "$failures fish completion check(s) failed"
    exit 1
fi
echo "fish completion offers what vorn answers, with descriptions"
