#!/usr/bin/env bash
# Builds the Debian packages (scripts/debian-packages.sh), checks them with
# lintian (any error fails), installs them with dpkg and uses them as a new
# user would, in login shells that start from an empty environment with
# nothing of vorn's set by hand: man shows vorn-live-fork; TAB after
# `vorn li` completes in bash (with Debian's bash-completion), zsh (compinit),
# fish and nushell (npm's, from scripts/install-nushell.sh), and in elvish,
# which has no folder it loads by itself, with the README's line in rc.elv;
# pkg-config gives no folder of /usr's own; the README's example builds
# against the installed library with find_package and with pkg-config. Then
# removes both packages and checks that /usr, /etc and /opt are as they were
# before the install.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ci-install-packages.sh packages

build=build-ci-packages
scripts/debian-packages.sh "$build"
vorn_deb=$(echo "$build"/packages/vorn_*.deb)
dev_deb=$(echo "$build"/packages/libvorn-cli-dev_*.deb)

echo "--- lintian"
lintian --fail-on error "$vorn_deb" "$dev_deb"

scratch=$(mktemp -d)
# A tmux server of its own for each shell: tmux_ SHELL COMMAND...
tmux_() { tmux -L "vorn-packages-$$-$1" -f /dev/null "${@:2}"; }
cleanup() {
  for shell in bash zsh elvish nu; do tmux_ "$shell" kill-server 2>/dev/null || true; done
  dpkg -r vorn libvorn-cli-dev >/dev/null 2>&1 || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# Every file, link and folder of the places a package may write to.
system_files() { find /usr /etc /opt -xdev -printf '%y %p\n' 2>/dev/null | LC_ALL=C sort; }
system_files >"$scratch/before"

echo "--- dpkg -i"
dpkg -i "$vorn_deb" "$dev_deb"

# A home of its own, holding only what a user of zsh or elvish writes for
# completion.
home=$scratch/home
mkdir -p "$home/.config/elvish"
echo 'autoload -Uz compinit && compinit' >"$home/.zshrc"
echo 'eval (env VORN_COMPLETE=elvish vorn | slurp)' >"$home/.config/elvish/rc.elv"
nu=${VORN_NUSHELL_DIR:-$PWD/build/nushell}/node_modules/.bin/nu

# login SHELL ARG...: the command line of SHELL (a name in /bin, or a path)
# as a login shell (elvish has no such mode: it reads rc.elv either way),
# with only what login sets in its environment.
login() {
  local shell=$1 as_login=(-l)
  shift
  [[ $shell == /* ]] || shell=/bin/$shell
  [[ $shell == */elvish ]] && as_login=()
  printf '%q ' env -i HOME="$home" USER=root LOGNAME=root SHELL="$shell" TERM=xterm LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$shell" "${as_login[@]}" "$@"
}
run_login() { eval "$(login "$@")"; }

failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

echo "--- man vorn-live-fork"
page=$(run_login bash -c 'cd && man vorn-live-fork' 2>&1) || true
if [[ $page != *"vorn-live-fork"* || $page != *NAME* ]]; then
  fail "man vorn-live-fork showed: $page"
fi

# typed_in SHELL KEYS...: the screen of SHELL started in a tmux pane after
# typing `vorn li` and the KEYS.
typed_in() {
  local shell=$1 name=${1##*/} screen=""
  shift
  tmux_ "$name" new-session -d -x 120 -y 30 "$(login "$shell" -i)"
  sleep 2  # the shell reads its start-up files
  tmux_ "$name" send-keys -l 'vorn li'
  tmux_ "$name" send-keys "$@"
  for _ in $(seq 50); do
    screen=$(tmux_ "$name" capture-pane -p)
    [[ $screen == *list-working* ]] && break
    sleep 0.1
  done
  printf '%s\n' "$screen"
}

echo "--- vorn li<TAB> in bash"
screen=$(typed_in bash Tab Tab)
if [[ $screen != *list-working* || $screen != *live* ]]; then
  fail "bash completion of 'vorn li' shows:"$'\n'"$screen"
fi

echo "--- vorn li<TAB> in zsh"
screen=$(typed_in zsh Tab)
if [[ $screen != *list-working* || $screen != *"List active perches"* ]]; then
  fail "zsh completion of 'vorn li' shows:"$'\n'"$screen"
fi

echo "--- vorn li<TAB> in fish"
offers=$(run_login fish -c 'complete -C "vorn li"')
if [[ $offers != *list-working* || $offers != *"List active perches"* ]]; then
  fail "fish completion of 'vorn li' offers: $offers"
fi

echo "--- vorn li<TAB> in elvish (the README's line in rc.elv)"
screen=$(typed_in elvish Tab)
if [[ $screen != *list-working* || $screen != *"List active perches"* ]]; then
  fail "elvish completion of 'vorn li' shows:"$'\n'"$screen"
fi

echo "--- vorn li<TAB> in nushell"
if [[ -x $nu ]]; then
  screen=$(typed_in "$nu" Tab)
  if [[ $screen != *list-working* || $screen != *"List active perches"* ]]; then
    fail "nushell completion of 'vorn li' shows:"$'\n'"$screen"
  fi
else
  fail "nushell is not installed at $nu (scripts/install-nushell.sh)"
fi

echo "--- pkg-config --cflags --libs vorn_cli"
# The package's folders are /usr's own, which pkg-config leaves out when they
# are written whole: no -I, no -L, no . or .. part.
flags=$(run_login bash -c 'pkg-config --cflags --libs vorn_cli')
echo "$flags"
if [[ $flags == *-I* || $flags == *-L* || $flags == */.* ]]; then
  fail "pkg-config names folders of its own system: $flags"
fi

echo "--- the README example with find_package and pkg-config"
consumer=$home/consumer
cmake -DREADME=README.md -DOUT="$consumer/readme_example.cpp" -P tests/package/readme_example.cmake
cp tests/package/find_package_consumer/CMakeLists.txt "$consumer/"
if run_login bash -c "cd ~/consumer &&
      cmake -S . -B build -G Ninja -DEXAMPLE_SOURCE=readme_example.cpp && cmake --build build &&
      c++ readme_example.cpp -o example_pkg_config \$(pkg-config --cflags --libs vorn_cli)"; then
  for program in build/example example_pkg_config; do
    cmake -DPROGRAM="$consumer/$program" -P tests/package/readme_example.cmake || fail "$program"
  done
else
  fail "the README example did not build against the installed packages"
fi

echo "--- dpkg -r"
dpkg -r vorn libvorn-cli-dev
system_files >"$scratch/after"
if ! diff "$scratch/before" "$scratch/after"; then
  fail "removing the packages left the system changed (above: < gone, > left behind)"
fi

if ((failures > 0)); then
  echo "$failures package check(s) failed"
  exit 1
fi
echo "the packages install, serve man, completion and a library consumer, and remove cleanly"
