#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs into a temporary prefix and checks what a player's desktop relies on: the launcher and
# the program under games, the shipped data, the desktop entry, icons, metainfo and manual pages.
set -euo pipefail
build=$1
source=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
expect_file() { [[ -f $prefix/$1 ]] || fail "$1 is not installed"; }
expect_program() { [[ -f $prefix/$1 && -x $prefix/$1 ]] || fail "$1 is not an installed program"; }

id=io.github.lumora.Lumora
desktop=share/applications/$id.desktop
metainfo=share/metainfo/$id.metainfo.xml

expect_program games/lumora
expect_program lib/games/lumora/lumora
expect_file "$desktop"
expect_file "$metainfo"
expect_file share/icons/hicolor/scalable/apps/$id.svg
expect_file share/man/man6/lumora.6.gz
expect_file share/man/ru/man6/lumora.6.gz

# Every file of data/ is installed unchanged, and nothing else is.
diff -r --exclude='.*' "$source/data" "$prefix/share/games/lumora" >&2 ||
  fail "share/games/lumora differs from data/"

# Each PNG is as large as the folder it is in says (width and height are bytes 16..23).
for size in 16 32 48 64 128 256; do
  icon=share/icons/hicolor/${size}x$size/apps/$id.png
  expect_file "$icon"
  [[ -f $prefix/$icon ]] || continue
  read -r width height < <(od -An -tu1 -j16 -N8 "$prefix/$icon" |
    awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
  [[ $width == "$size" && $height == "$size" ]] || fail "$icon is $width x $height"
done

if [[ -f $prefix/$desktop ]]; then
  # desktop-file-validate 0.26 (Debian 12) predates the format's version 1.5 and takes its
  # SingleMainWindow for an unknown key: that one complaint is left out, every other fails.
  report=$(desktop-file-validate "$prefix/$desktop" 2>&1 |
    grep -v 'contains key "SingleMainWindow" in group "Desktop Entry", but keys extending' || true)
  [[ -z $report ]] || fail "desktop-file-validate: $report"
  # The menu finds the icon by name and starts the launcher by name from the games folder.
  grep -qx "Icon=$id" "$prefix/$desktop" || fail "$desktop names another icon"
  grep -qx "Exec=lumora" "$prefix/$desktop" || fail "$desktop does not start the launcher"
  grep -qx "Comment\[ru\]=Найди две одинаковые картинки!" "$prefix/$desktop" ||
    fail "$desktop has no Russian comment"
  grep -q "^Categories=.*Game;" "$prefix/$desktop" || fail "$desktop is not in the games menu"
fi
if [[ -f $prefix/$metainfo ]]; then
  report=$(appstreamcli validate --no-net "$prefix/$metainfo" 2>&1) || fail "appstreamcli: $report"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/$metainfo" ||
    fail "$metainfo does not launch the desktop entry"
fi

# The manual pages render without a warning, each in its language.
for page in share/man/man6/lumora.6.gz share/man/ru/man6/lumora.6.gz; do
  [[ -f $prefix/$page ]] || continue
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/$page" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "$page: $warnings"
done
LC_ALL=C.UTF-8 man -l "$prefix/share/man/man6/lumora.6.gz" 2>/dev/null | grep -q "memory card game" ||
  fail "the English manual page is not in English"
LC_ALL=C.UTF-8 man -l "$prefix/share/man/ru/man6/lumora.6.gz" 2>/dev/null | grep -q "игра на память" ||
  fail "the Russian manual page is not in Russian"

exit $((failures > 0))
