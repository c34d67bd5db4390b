#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed command on a machine without a display: the usage and the version are answered
# with status 0 and no play folder made, a refused option or argument with a message and status
# 1, and Qt's own options reach the program through the launcher.
set -euo pipefail
build=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
home=$work/home
mkdir -p "$home"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# run <arguments...>: the launcher with no display of any kind; sets out, err and status.
run() {
  status=0
  env -i PATH="$PATH" HOME="$home" "$prefix/games/lumora" "$@" >"$work/out" 2>"$work/err" ||
    status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

# expect <status> <stdout> <stderr> <arguments...>
expect() {
  local want_status=$1 want_out=$2 want_err=$3
  shift 3
  run "$@"
  [[ $status == "$want_status" && $out == "$want_out" && $err == "$want_err" ]] ||
    fail "lumora $*: status $status, stdout [$out], stderr [$err]"
}

usage="Usage: lumora [options]
A memory card game: find the pairs of matching pictures.

Options:
  -h, --help     Displays help on commandline options.
  -v, --version  Displays version information."
for option in --help -h; do expect 0 "$usage" "" "$option"; done
for option in --version -v; do expect 0 "lumora $version" "" "$option"; done
[[ ! -e $home/.local ]] || fail "answering the usage or the version made a play folder"

try="Try 'lumora --help' for more information."
expect 1 "" "lumora: Unknown option 'bogus'.
$try" --bogus
expect 1 "" "lumora: Unexpected argument 'records.txt'.
$try" records.txt

# Qt's options pass through: with -platform offscreen the game starts without a display and
# plays until it is ended.
status=0
env -i PATH="$PATH" HOME="$home" timeout 3 "$prefix/games/lumora" -platform offscreen \
  >/dev/null 2>&1 || status=$?
[[ $status == 124 ]] || fail "lumora -platform offscreen ended by itself with status $status"
[[ -d $home/.local/share/lumora/pictures ]] || fail "lumora -platform offscreen made no play folder"

exit $((failures > 0))
