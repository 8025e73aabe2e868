# shellcheck shell=bash
# Completion at a real prompt, for the shell tests to source: a shell runs in
# a tmux pane with the prompt '$ ', keys are typed into it, and the screen is
# read back. The shell's start-up sets its prompt and vorn's completion; the
# test then says what TAB should make of each command line.
# Needs: vorn_dir (the folder of the vorn under test).

# prompt_start NAME: a scratch folder ($dir) and a tmux server of the test's
# own, both gone when the test ends.
prompt_start() {
    dir=$(mktemp -d) || exit 1
    socket=vorn-$1-completion-$$
    failures=0
    trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$dir"' EXIT
}

tmux_() { tmux -L "$socket" -f /dev/null "$@"; }

# awkward_files: $dir/awkward holds names that must reach vorn as they are.
awkward_files() {
    mkdir "$dir/awkward"
    touch -- "$dir/awkward/-e" "$dir/awkward/a b" "$dir/awkward/it's" "$dir/awkward/~x" "$dir/awkward/x=y" \
        "$dir/awkward/a\\b"
}

# The screen, without its empty lines.
screen() { tmux_ capture-pane -p -t prompt | sed '/^ *$/d'; }

# The command line shown at the prompt, without the prompt (nor the marker
# $menu_marker, which a shell may put there while its menu is open).
prompt_line() {
    tmux_ capture-pane -p -t prompt | grep -E '^\$( |$)' | tail -n 1 | sed -E 's/^\$ ?//; s/ *$//' |
        { IFS= read -r line; printf '%s\n' "${line#"${menu_marker:-}"}"; }
}

# await CONDITION...: waits up to 10 s for the command CONDITION to succeed.
await() {
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

shows_line() { [[ $(prompt_line) == "$1" ]]; }

# prompt_run COMMAND: starts the shell in the pane and waits for its prompt.
prompt_run() {
    tmux_ new-session -d -x 200 -y 30 -s prompt "$1"
    if ! await shows_line ''; then
        echo "FAILED: no prompt from $1:"
        screen | sed 's/^/  /'
        exit 1
    fi
}

# The screen holds one line: the prompt, once a clear has run.
prompt_alone() { [[ $(screen | wc -l) -eq 1 ]]; }

# clear_line: the line emptied and the screen cleared. Each key waits for
# the shell to show what the last one did, which on a busy machine may take
# a while: a key typed into a shell that is still busy could be lost.
clear_line() {
    tmux_ send-keys -t prompt C-u
    await shows_line ''
    tmux_ send-keys -t prompt -l clear
    await shows_line clear
    tmux_ send-keys -t prompt Enter
    await prompt_alone
    await shows_line ''
    sleep 0.2
}

# prompt_cd FOLDER: the shell changes to FOLDER, relative to $dir.
prompt_cd() {
    tmux_ send-keys -t prompt -l "cd '$dir/$1'"
    tmux_ send-keys -t prompt Enter
    sleep 0.5
    clear_line
}

fail() {
    echo "FAILED: $1"
    screen | sed 's/^/  /'
    failures=$((failures + 1))
}

# completes TYPED SHOWN: after typing TYPED and pressing TAB, the prompt
# shows SHOWN (the screen keeps no trailing blanks).
completes() {
    tmux_ send-keys -t prompt -l "$1"
    tmux_ send-keys -t prompt Tab
    await shows_line "$2" || { fail "'$1' + TAB does not show '$2'"; return 1; }
}

# expect TYPED SHOWN: completes, and nothing else is said but the shell's
# own notice that nothing is offered ($quiet_notice, a pattern); then the
# line is cleared.
expect() {
    if completes "$@"; then
        sleep 0.5
        local said
        said=$(screen | grep -Ev '^\$( |$)' | grep -Ev -- "${quiet_notice:-^$}")
        [[ -z $said ]] || fail "'$1' + TAB says: $said"
    fi
    clear_line
}

# The lines every shell completes alike, where one word or none is offered.
expect_the_lines_every_shell_completes() {
    expect 'vorn live f' 'vorn live fork'
    expect 'vorn poll x --t' 'vorn poll x --timeout'
    # After the end marker and after a refused word, nothing.
    expect 'vorn send x -- -' 'vorn send x -- -'
    expect 'vorn sned li' 'vorn sned li'
    expect 'vorn poll x --timeout abc --' 'vorn poll x --timeout abc --'
}

has_line() { screen | grep -qF -- "$1"; }

# offers TYPED SHOWN KEY ITEM...: after typing TYPED and pressing TAB the
# screen shows each ITEM (a word with its description); KEY leaves the menu,
# with the prompt showing SHOWN; then the line is cleared.
offers() {
    local typed=$1 shown=$2 key=$3 item
    shift 3
    tmux_ send-keys -t prompt -l "$typed"
    tmux_ send-keys -t prompt Tab
    for item; do
        await has_line "$item" || fail "'$typed' + TAB does not offer '$item'"
    done
    tmux_ send-keys -t prompt "$key"
    await shows_line "$shown" || fail "'$typed' + TAB + $key does not show '$shown'"
    clear_line
}

# runs TYPED SHOWN ARG...: completes, then the line is run, and vorn prints
# what it prints for the arguments ARG... (the words the line should give).
# Where the shell shows $menu_line, its menu is open and Enter takes the word.
runs() {
    local printed
    printed=$("$vorn_dir/vorn" "${@:3}" 2>&1 | head -n 1)
    if completes "$1" "$2"; then
        # A shell's menu, left open with the one word offered, takes it first.
        if [[ -n ${menu_line:-} ]] && has_line "$menu_line"; then
            tmux_ send-keys -t prompt Enter
            sleep 0.3
        fi
        tmux_ send-keys -t prompt Enter
        await has_line "$printed" || fail "running '$2' does not print '$printed'"
    fi
    clear_line
}

# prompt_done NAME: the verdict.
prompt_done() {
    if ((failures > 0)); then
        echo "$failures $1 completion check(s) failed"
        exit 1
    fi
    echo "$1 completes vorn at a real prompt, with descriptions"
    exit 0
}
