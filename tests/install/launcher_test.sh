#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the installed launcher as new and returning players would: the first start copies the
# installed data into the player's folder, later starts keep what is there, the game always runs
# in that folder, and nothing under the prefix is ever written.
set -euo pipefail
build=$1
source=$2

work=$(mktemp -d)
game=
cleanup() {
  [[ -n $game ]] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
program=$(readlink -f "$prefix/lib/games/lumora/lumora")

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Everything under the prefix with its contents and modes, to see that playing changed nothing.
prefix_state() { (cd "$prefix" && find . -printf '%p %m %s\n' | sort && find . -type f -exec md5sum {} + | sort); }
installed=$(prefix_state)

# start <launcher> <environment...> [-- <arguments...>]: starts the game and waits until the
# launcher has handed over to the program; prints the folder the program runs in, then ends it.
start() {
  local launcher=$1
  local environment=()
  shift
  while [[ $# -gt 0 && $1 != -- ]]; do
    environment+=("$1")
    shift
  done
  [[ $# -gt 0 ]] && shift
  env -i PATH="$PATH" QT_QPA_PLATFORM=offscreen "${environment[@]}" "$launcher" "$@" \
    >/dev/null 2>&1 &
  game=$!
  for _ in $(seq 200); do
    [[ $(readlink -f "/proc/$game/exe" 2>/dev/null) == "$program" ]] && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  if [[ $(readlink -f "/proc/$game/exe" 2>/dev/null) == "$program" ]]; then
    readlink -f "/proc/$game/cwd"
  else
    echo "the game did not start"
  fi
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=
}

# A new player: neither the folder nor its parents exist yet.
home=$work/home
mkdir -p "$home"
folder=$home/.local/share/lumora
ran_in=$(start "$prefix/games/lumora" HOME="$home")
[[ $ran_in == "$folder" ]] || fail "a new player's game ran in: $ran_in"
diff -r --exclude='.*' "$source/data" "$folder" >&2 || fail "the play folder is not a copy of the data"
touch "$folder/probe" 2>/dev/null && rm "$folder/probe" || fail "the player cannot write the play folder"
[[ -z $(find "$home/.local/share" -maxdepth 1 -name 'lumora.*') ]] || fail "a copy was left behind"

# A returning player keeps their records: nothing is copied over an existing folder.
echo "a record of the player's own" > "$folder/mine"
mkdir -p "$folder/source"
echo "changed" > "$folder/source/1.txt"
ran_in=$(start "$prefix/games/lumora" HOME="$home")
[[ $ran_in == "$folder" ]] || fail "a returning player's game ran in: $ran_in"
[[ -f $folder/mine && $(cat "$folder/source/1.txt") == changed ]] ||
  fail "the play folder was overwritten"

# XDG_DATA_HOME chooses where the folder goes; the launcher also works through a symbolic link,
# as a distribution's /usr/games link would call it.
mkdir -p "$work/bin"
ln -s "$prefix/games/lumora" "$work/bin/lumora"
ran_in=$(start "$work/bin/lumora" HOME="$home" XDG_DATA_HOME="$work/data home")
[[ $ran_in == "$work/data home/lumora" ]] || fail "with XDG_DATA_HOME the game ran in: $ran_in"
[[ -d "$work/data home/lumora/pictures" ]] || fail "no pictures in the XDG_DATA_HOME play folder"

# The launcher never reads the arguments: what the program takes as the value of one of Qt's
# options (here "-h", "--version", "-v") plays, in the play folder, as any start does.
for arguments in "-qwindowtitle -h" "-style --version" "-session -v -testability"; do
  # shellcheck disable=SC2086 # the arguments are words
  ran_in=$(start "$prefix/games/lumora" HOME="$home" -- $arguments)
  [[ $ran_in == "$folder" ]] || fail "lumora $arguments ran in: $ran_in"
done

[[ $(prefix_state) == "$installed" ]] || fail "playing changed the installed files"
exit $((failures > 0))
