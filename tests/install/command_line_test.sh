#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed command on a machine without a display: the usage and the version are answered
# with status 0 and no play folder made, a refused option or argument with a message and status
# 1, an answer that cannot be written with a message and status 1, and Qt's own options reach
# the program through the launcher. A start without a display, or with one that cannot be
# reached, says so in one line and ends with status 1.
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

# run <arguments...>: the launcher with no display of any kind (more of the environment in
# `environment`, where standard output goes in `output`); sets out, err and status.
environment=()
output=$work/out
run() {
  status=0
  : >"$work/out"
  env -i PATH="$PATH" HOME="$home" "${environment[@]}" "$prefix/games/lumora" "$@" \
    >"$output" 2>"$work/err" || status=$?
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
try="Try 'lumora --help' for more information."
expect 1 "" "lumora: Unknown option 'bogus'.
$try" --bogus
expect 1 "" "lumora: Unexpected argument 'records.txt'.
$try" records.txt
expect 1 "" "lumora: Unexpected argument '-h'.
$try" -- -h

# An answer that cannot be written is not taken for one given.
output=/dev/full
expect 1 "" "lumora: write error: No space left on device" --help
expect 1 "" "lumora: write error: No space left on device" --version
output=$work/out
status=0
env -i PATH="$PATH" HOME="$home" "$prefix/games/lumora" --help >&- 2>"$work/err" || status=$?
[[ $status == 1 && $(cat "$work/err") == "lumora: write error: Bad file descriptor" ]] ||
  fail "lumora --help with standard output closed: status $status, stderr [$(cat "$work/err")]"
[[ ! -e $home/.local ]] || fail "an answer or a refusal made a play folder"

# No display, or one that nobody serves: one line, status 1, where Qt would abort.
expect 1 "" "lumora: no display found: neither DISPLAY nor WAYLAND_DISPLAY is set"
environment=(DISPLAY=:65000)
expect 1 "" "lumora: cannot reach the display :65000"
environment=(QT_QPA_PLATFORM=xcb)
expect 1 "" "lumora: no display found: DISPLAY is not set" -title Lumora
environment=()

# Qt's options pass through: with -platform offscreen the game starts without a display and
# plays until it is ended, whichever of Qt 6.4's options come with it.
for options in "" -testability "-style=fusion -reverse -qwindowtitle -h" "--session 1a_2b -nograb"
do
  status=0
  # shellcheck disable=SC2086 # the options are words
  env -i PATH="$PATH" HOME="$home" timeout 3 "$prefix/games/lumora" -platform offscreen $options \
    >/dev/null 2>&1 || status=$?
  [[ $status == 124 ]] || fail "lumora -platform offscreen $options ended with status $status"
done
[[ -d $home/.local/share/lumora/pictures ]] || fail "lumora -platform offscreen made no play folder"

exit $((failures > 0))
