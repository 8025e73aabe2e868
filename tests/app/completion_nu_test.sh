#!/usr/bin/env bash
# vorn's nushell completion at a real prompt: an interactive nu in a tmux
# pane, set up as the README says (the script saved with
# `VORN_COMPLETE=nu vorn | save -f ~/.config/nushell/vorn.nu` and sourced
# from config.nu), TAB is pressed after each command line, and the screen is
# read back: the menu with its descriptions, or the line as completed, which
# is then run to see what vorn makes of what was inserted. nu is $NU, else
# the one on the path. Exits 77 (skipped) where nu or tmux is missing.
# Usage: completion_nu_test.sh SCRIPTS_DIR VORN_DIR
set -u
scripts=${1:?usage: completion_nu_test.sh SCRIPTS_DIR VORN_DIR}
vorn_dir=${2:?usage: completion_nu_test.sh SCRIPTS_DIR VORN_DIR}
export LC_ALL=C.UTF-8
unset TMUX  # a private server even when the tests run inside tmux

nu=${NU:-$(command -v nu)}
if [[ -z $nu ]]; then
    echo "SKIPPED: nushell is not installed (npm's nushell, which scripts/install-nushell.sh installs), so the nushell completion is not tried"
    exit 77
fi
if ! command -v tmux >/dev/null; then
    echo "SKIPPED: tmux is not installed (Debian's tmux), so the nushell completion is not tried"
    exit 77
fi

# What vorn prints is the script of the scripts folder (a front-end test
# checks it byte for byte), so the folder is not read here.
: "$scripts"
# shellcheck source=completion_prompt.sh
source "$(dirname "$0")/completion_prompt.sh"
quiet_notice='NO RECORDS FOUND'
menu_marker='| '
prompt_start nu
awkward_files
config=$dir/.config/nushell
mkdir -p "$config"
# nu with a home and a configuration folder of the test's own, and vorn first on the path.
nu_env=(env HOME="$dir" XDG_CONFIG_HOME="$dir/.config" XDG_DATA_HOME="$dir/.local/share" PATH="$vorn_dir:$PATH")
# shellcheck disable=SC2016
"${nu_env[@]}" "$nu" --no-config-file -c 'VORN_COMPLETE=nu vorn | save -f ~/.config/nushell/vorn.nu' ||
    { echo "FAILED: nu cannot save the script"; exit 1; }
# Words as the script quotes them for the line, read back by nu as a
# program's arguments: each reaches the program as it is.
words=(-e 'a b' "it's" '~x' '~' 'x=y' 'a\b' 'a"b' '$x' '(x)' 'a;b' '#x' '*' 'a?' '[x]' '{x}' '`x`' 'é'
    $'a\tb' '--x=a b' '^x' 'a|b' '5m' 'a\' 'x#y')
printf '%s\n' "${words[@]}" >"$dir/words"
# shellcheck disable=SC2016
"${nu_env[@]}" "$nu" --no-config-file -c 'source ~/.config/nushell/vorn.nu
    open --raw ~/words | lines | each {|word| "^printf \x27%s\\n\x27 " + (__vorn_quoted $word) } | str join "\n"' \
    >"$dir/printed.nu"
got=$("${nu_env[@]}" "$nu" --no-config-file "$dir/printed.nu" 2>&1)
if [[ $got != "$(<"$dir/words")" ]]; then
    echo "FAILED: words quoted by the script and read back by nu come back as:"
    diff <(printf '%s\n' "$got") "$dir/words" | sed 's/^/  /'
    failures=$((failures + 1))
fi

cat >"$config/config.nu" <<'RC'
$env.config.show_banner = false
$env.PROMPT_COMMAND = {|| '$ ' }
$env.PROMPT_COMMAND_RIGHT = {|| '' }
$env.PROMPT_INDICATOR = ''
source ~/.config/nushell/vorn.nu
RC
prompt_run "cd ${dir@Q} && $(printf '%q ' "${nu_env[@]}" "$nu" --no-history --config "$config/config.nu")"

# Words with their descriptions in the menu; Enter takes the first.
offers 'vorn li' 'vorn list' Enter 'list          List active perches' 'live          Live agent subcommands' \
    'list-working  List active working perches'
offers 'vorn live signoff x --' 'vorn live signoff x --message' Enter \
    '--message  Optional final commune message bundled with signoff' '--help     Print help'
expect_the_lines_every_shell_completes

# File names, quoted for nu; a name that is a word of its own and starts
# with '-' comes behind ./ (as -e it would be a switch).
prompt_cd awkward
alarm='vorn new-alarm a1 5m --message-file'
args=(new-alarm a1 5m --message-file)
offers "$alarm " "$alarm ./-e" Enter './-e' '"a b"' '"it'"'"'s"'
runs "$alarm -" "$alarm ./-e" "${args[@]}" ./-e
runs "$alarm 'a " "$alarm \"a b\"" "${args[@]}" 'a b'
runs "$alarm it" "$alarm \"it's\"" "${args[@]}" "it's"
runs "$alarm '~" "$alarm \"~x\"" "${args[@]}" '~x'
runs "$alarm x" "$alarm x=y" "${args[@]}" 'x=y'
runs "$alarm a\\" "$alarm \"a\\\\b\"" "${args[@]}" 'a\b'
runs "$alarm=it" "vorn new-alarm a1 5m \"--message-file=it's\"" new-alarm a1 5m "--message-file=it's"

# A vorn that cannot run (not on the path): nothing, and nothing said.
tmux_ send-keys -t prompt -l '$env.PATH = [/usr/bin /bin]'
tmux_ send-keys -t prompt Enter
clear_line
expect 'vorn li' 'vorn li'

prompt_done nushell
