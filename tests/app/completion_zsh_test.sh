#!/usr/bin/env bash
# vorn's zsh completion in a real zsh: an interactive zsh in a pseudo-terminal
# (zpty) loads app/completion/_vorn through compinit, a key press of TAB
# completes each command line, and a compadd wrapper records the words and
# descriptions that reach compadd. Exits 77 (skipped) where zsh is missing.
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
mkdir "$work/files" "$work/files/a dir"
touch "$work/files/notes.txt" "$work/files/my file.txt"

# Run inside the pseudo-terminal: completion set up from the scripts folder,
# and compadd recording each call that adds matches as "words<TAB>displays".
cat >"$work/setup.zsh" <<SETUP
PS1='> '
PATH=${vorn_dir@Q}:\$PATH
fpath=(${scripts@Q} \$fpath)
cd ${work@Q}/files
autoload -Uz compinit && compinit -u -D
# Each time the line editor starts reading a line it says so: keys typed
# earlier meet the terminal's own line editing, where ^U erases them.
zle-line-init() { : >${work@Q}/ready }
zle -N zle-line-init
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
  work=$1
  zmodload zsh/zpty || { echo "FAILED: no zsh/zpty module"; exit 1 }
  zpty vorn zsh -f -i
  zpty -w vorn "source ${(q)work}/setup.zsh"
  failures=0 n=0

  # completed LINE: what reaches compadd when TAB is pressed after LINE.
  completed() {
    local waited=0
    until [[ -e $work/ready ]]; do
      (( waited++ > 100 )) && { print -r -- "TIMEOUT"; return }
      sleep 0.1
    done
    rm -f $work/ready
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

  expect "vorn li" "list|live|list-working" "List active perches"
  expect "vorn live s" "start|stop|signoff" "Graceful signoff with INIT_SIGNOFF"
  expect "vorn poll x --t" "--timeout" "TCP accept timeout"
  expect "vorn live signoff x -" "-m|--message|-h|--help" "Optional final commune message"
  expect "vorn help li" "list|live|list-working"
  expect "vorn send " ""
  expect "vorn hook" ""
  expect "vorn new-alarm a1 5m --message-file=" "a\\ dir|my\\ file.txt|notes.txt"
  expect "vorn new-alarm a1 5m --message-file=no" "notes.txt"
  expect "vorn new-alarm a1 5m --message-file \"my" "my file.txt"

  zpty -d vorn
  if (( failures )); then
    print -r -- "$failures zsh completion check(s) failed"
    exit 1
  fi
  print -r -- "zsh completion offers what vorn answers, with descriptions"
' zsh-test "$work"
