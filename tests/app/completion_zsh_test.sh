#!/usr/bin/env bash
# vorn's zsh completion in a real zsh: an interactive zsh in a pseudo-terminal
# (zpty) loads app/completion/_vorn through compinit, a key press of TAB
# completes each command line, and a compadd wrapper records the words and
# descriptions that reach compadd; some lines are then run, to see what vorn
# makes of what was inserted. All of it twice: with the file found in $fpath
# as installed, and set up with `source <(VORN_COMPLETE=zsh vorn)`. Exits 77
# (skipped) where zsh is missing.
# Usage: completion_zsh_test.sh SCRIPTS_DIR VORN_DIR
set -u
scripts=${1:?usage: completion_zsh_test.sh SCRIPTS_DIR VORN_DIR}
vorn_dir=${2:?usage: completion_zsh_test.sh SCRIPTS_DIR VORN_DIR}

if ! command -v zsh >/dev/null; then
  echo "SKIPPED: zsh is not installed (Debian's zsh), so the zsh completion is not tried"
  exit 77
fi

work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
mkdir "$work/files" "$work/files/a dir" "$work/awkward" "$work/bin"
touch "$work/files/notes.txt" "$work/files/my file.txt"
touch -- "$work/awkward/-e" "$work/awkward/a b" "$work/awkward/it's" "$work/awkward/~x" "$work/awkward/x=y" \
  "$work/awkward/a\\b"
ln -s "$vorn_dir/vorn" "$work/bin/vorn"

# Run inside the pseudo-terminal: completion set up from the scripts folder
# (fpath) or from vorn (source), and compadd recording each call that adds
# matches as "words<TAB>displays". What the shell says on standard error
# (not the terminal the line editor draws on) goes to a file.
cat >"$work/setup-fpath.zsh" <<SETUP
fpath=(${scripts@Q} \$fpath)
autoload -Uz compinit && compinit -u -D
SETUP
cat >"$work/setup-source.zsh" <<SETUP
autoload -Uz compinit && compinit -u -D
source <(VORN_COMPLETE=zsh vorn)
SETUP
cat >"$work/setup.zsh" <<SETUP
PS1='> '
HOME=${work@Q}
PATH=${vorn_dir@Q}:\$PATH
cd ${work@Q}/files
exec 2>>${work@Q}/stderr
# Each time the line editor starts reading a line it says so: keys typed
# earlier meet the terminal's own line editing, where ^U erases them.
zle-line-init() { : >${work@Q}/ready }
zle -N zle-line-init
# _message adds its text with the builtin compadd, which the wrapper below
# does not see: it records the text itself, as "<TAB><TAB>message".
autoload -Uz +X _message && functions -c _message _vorn_test_message
_message() {
  print -r -- \$'\t\t'"\${@[-1]}" >>${work@Q}/log
  _vorn_test_message "\$@"
}
compadd() {
  if (( \${@[(I)-[OAD]*]} )); then builtin compadd "\$@"; return; fi
  local -a added shown
  builtin compadd -O added "\$@"
  local i
  for (( i = 1; i < \$#; i++ )); do [[ \${@[i]} == -d ]] && shown=("\${(@P)\${@[i+1]}}"); done
  print -r -- "\${(j:|:)added}"\$'\t'"\${(j:|:)shown}" >>${work@Q}/log
  builtin compadd "\$@"
}
SETUP

exec zsh -f -c '
  work=$1 vorn=$2/vorn
  zmodload zsh/zpty || { echo "FAILED: no zsh/zpty module"; exit 1 }
  failures=0 n=0

  # await_prompt: waits for the line editor to start reading a line.
  await_prompt() {
    local waited=0
    until [[ -e $work/ready ]]; do
      (( waited++ > 100 )) && { print -r -- "TIMEOUT"; return 1 }
      sleep 0.1
    done
    rm -f $work/ready
  }

  # completed LINE: what reaches compadd when TAB is pressed after LINE.
  completed() {
    await_prompt || return
    : >$work/log
    (( n++ ))
    # TAB, then ^U clears the line and a marker says the completion is over.
    zpty -w -n vorn "$1"$'\''\t\x15'\''"print -r -- END$n >>${(q)work}/log"$'\''\n'\''
    waited=0
    until grep -qx "END$n" $work/log 2>/dev/null; do
      (( waited++ > 100 )) && { print -r -- "TIMEOUT"; return }
      sleep 0.1
    done
    grep -vx "END$n" $work/log
  }

  # expect LINE WORDS [DESCRIPTION]: the words added (WORDS joined by |, in
  # any order), and a description that must be shown beside them.
  expect() {
    local got=$(completed "$1")
    local -a added
    local line words
    for line in ${(f)got}; do
      words=${line%%$'\''\t'\''*}
      added+=(${(s:|:)words})
    done
    local -a wanted=(${(s:|:)2})
    added=(${(o)added})
    wanted=(${(o)wanted})
    words=${(j:|:)added}
    if [[ $words != ${(j:|:)wanted} || ( -n ${3-} && $got != *"$3"* ) ]]; then
      print -r -- "FAILED: ${(qq)1}"
      print -r -- "  expected: ${(j:|:)wanted}${3:+ with }${3-}"
      print -r -- "  got:      $words from ${(qqqq)got}"
      (( failures++ ))
    fi
  }

  # runs LINE RENDERED: TAB after LINE, then the line is run; vorn prints
  # RENDERED, the rendering of the command.
  runs() {
    await_prompt
    : >$work/out
    zpty -w -n vorn "$1"$'\''\t'\''" >>${(q)work}/out"$'\''\n'\''
    local waited=0
    until [[ -s $work/out ]]; do
      (( waited++ > 100 )) && break
      sleep 0.1
    done
    if [[ $(<$work/out) != $2 ]]; then
      print -r -- "FAILED: running ${(qq)1} + TAB"
      print -r -- "  expected: $2"
      print -r -- "  got:      $(<$work/out)"
      (( failures++ ))
    fi
  }
  # described WORD WORDS...: the description vorn gives zsh for WORD, offered
  # after WORDS (the last one the word being completed).
  described() { VORN_COMPLETE=zsh "$vorn" --complete-request "${@[2,-1]}" | sed -n "s/^$1://p" }
  # What vorn prints when the name reaches it as it is.
  rendered() { "$vorn" new-alarm a1 5m --message-file="$1" }

  for setup in fpath source; do
  : >$work/stderr
  rm -f $work/ready
  zpty vorn zsh -f -i
  zpty -w vorn "source ${(q)work}/setup.zsh; source ${(q)work}/setup-$setup.zsh"
  print -r -- "set up from $setup"

  expect "vorn li" "list|live|list-working" "$(described list li)"
  expect "vorn live s" "start|stop|signoff" "$(described signoff live s)"
  expect "vorn poll x --t" "--timeout" "$(described --timeout poll x --t)"
  expect "vorn live signoff x -" "-m|--message|-h|--help" "$(described --message live signoff x -)"
  expect "vorn help li" "list|live|list-working"
  expect "vorn send " "" "<TARGET>: text in UTF-8"
  # What a value wants, said where nothing is offered.
  expect "vorn poll x --timeout " "" "<TIMEOUT>: a whole number from 0 up"
  expect "vorn live pulse-wait " "" "<SECONDS>: a whole number from 0 up"
  expect "vorn hook" ""
  # File names reach compadd as they are; zsh quotes them as it inserts them.
  expect "vorn new-alarm a1 5m --message-file=" "a dir|my file.txt|notes.txt"
  expect "vorn new-alarm a1 5m --message-file=no" "notes.txt"
  expect "vorn new-alarm a1 5m --message-file \"my" "my file.txt"
  # The command as typed: ~/ is expanded before vorn runs.
  expect "~/bin/vorn li" "list|live|list-working"

  # Names that must reach vorn as they are, inserted as zsh quotes them; a
  # name that is a word of its own and starts with - or ~ comes behind ./.
  await_prompt && zpty -w vorn "cd ../awkward"
  alarm="vorn new-alarm a1 5m --message-file"
  runs "$alarm -" "$(rendered ./-e)"
  runs "$alarm=-" "$(rendered -e)"
  runs "$alarm a\\ " "$(rendered "a b")"
  runs "$alarm it" "$(rendered "it'\''s")"
  runs "$alarm \\~" "$(rendered "./~x")"
  runs "$alarm x" "$(rendered "x=y")"
  runs "$alarm a\\\\" "$(rendered "a\\b")"
  await_prompt && zpty -w vorn "cd ../files"

  zpty -d vorn
  if [[ -s $work/stderr ]]; then
    print -r -- "FAILED: zsh said: $(<$work/stderr)"
    (( failures++ ))
  fi
  done
  if (( failures )); then
    print -r -- "$failures zsh completion check(s) failed"
    exit 1
  fi
  print -r -- "zsh completion offers what vorn answers, with descriptions"
' zsh-test "$work" "$vorn_dir"
