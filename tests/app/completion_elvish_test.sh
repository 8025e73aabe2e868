#!/usr/bin/env bash
# vorn's elvish completion at a real prompt: an interactive elvish in a tmux
# pane sets completion up with the README's line
# (`eval (env VORN_COMPLETE=elvish vorn | slurp)`), TAB is pressed after each
# command line, and the screen is read back: the menu with its descriptions,
# or the line as completed, which is then run to see what vorn makes of
# what was inserted. Exits 77 (skipped) where elvish or tmux is missing.
# Usage: completion_elvish_test.sh SCRIPTS_DIR VORN_DIR
set -u
scripts=${1:?usage: completion_elvish_test.sh SCRIPTS_DIR VORN_DIR}
vorn_dir=${2:?usage: completion_elvish_test.sh SCRIPTS_DIR VORN_DIR}
export LC_ALL=C.UTF-8
unset TMUX  # a private server even when the tests run inside tmux

for tool in elvish tmux; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (Debian's $tool), so the elvish completion is not tried"
        exit 77
    fi
done

# What vorn prints is the script of the scripts folder (a front-end test
# checks it byte for byte), so the folder is not read here.
: "$scripts"
# shellcheck source=completion_prompt.sh
source "$(dirname "$0")/completion_prompt.sh"
quiet_notice='^error: no candidates$'
# elvish opens its menu, even for one word, where what it inserts does not
# start with what was typed (it quotes the word).
menu_line=' COMPLETING argument'
prompt_start elvish
awkward_files
cat >"$dir/rc.elv" <<RC
set edit:prompt = { put '\$ ' }
set edit:rprompt = { put '' }
set paths = ['$vorn_dir' \$@paths]
cd '$dir'
eval (env VORN_COMPLETE=elvish vorn | slurp)
RC
# Its home is the test's, where it keeps its database.
prompt_run "env HOME=${dir@Q} elvish -rc ${dir@Q}/rc.elv"

# Words with their descriptions in the menu; the first is put on the line
# as the menu opens, and Enter takes it.
offers 'vorn li' 'vorn list' Enter 'list  List active perches' 'live  Live agent subcommands' \
    'list-working  List active working perches'
offers 'vorn live signoff x --' 'vorn live signoff x --help' Enter '--help  Print help' \
    '--message  Optional final commune message bundled with signoff'
expect_the_lines_every_shell_completes

# File names, as elvish quotes them; a name that is a word of its own and
# starts with '-' comes behind ./ (as -e it would be a switch).
prompt_cd awkward
alarm='vorn new-alarm a1 5m --message-file'
offers "$alarm " "$alarm ./-e" Enter './-e' 'a b' "it's"
args=(new-alarm a1 5m --message-file)
runs "$alarm ./-" "$alarm ./-e" "${args[@]}" ./-e
runs "$alarm 'a " "$alarm 'a b'" "${args[@]}" 'a b'
runs "$alarm it" "$alarm 'it''s'" "${args[@]}" "it's"
runs "$alarm '~" "$alarm '~x'" "${args[@]}" '~x'
runs "$alarm x" "$alarm 'x=y'" "${args[@]}" 'x=y'
runs "$alarm a\\" "$alarm a\\b" "${args[@]}" 'a\b'
runs "$alarm=it" "vorn new-alarm a1 5m '--message-file=it''s'" new-alarm a1 5m "--message-file=it's"

# A vorn that cannot run (not on the path): nothing, and nothing said.
tmux_ send-keys -t prompt -l 'set paths = [/usr/bin /bin]'
tmux_ send-keys -t prompt Enter
clear_line
expect 'vorn li' 'vorn li'

prompt_done elvish
