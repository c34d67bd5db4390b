#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the install rules and checks what apt needs from it: the files
# at Debian's places and dependencies that pull in Qt 6, libjpeg and the fonts.
set -euo pipefail
build=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
packages=("$work"/lumora_*.deb)
[[ ${#packages[@]} -eq 1 && -f ${packages[0]} ]] || { echo "FAIL: no lumora_*.deb" >&2; exit 1; }
deb=${packages[0]}

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

[[ $(dpkg-deb -f "$deb" Package) == lumora ]] || fail "the package is not called lumora"
[[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "the package is not in the games section"
[[ $(dpkg-deb -f "$deb" Architecture) == $(dpkg --print-architecture) ]] ||
  fail "the package is not for this architecture"

depends=$(dpkg-deb -f "$deb" Depends)
# The package names of the dependencies, without their versions.
depended=" $(tr ',' '\n' <<<"$depends" | awk '{ print $1 }' | tr '\n' ' ')"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo qt6-qpa-plugins \
              fonts-liberation2 libc6 libstdc++6; do
  [[ $depended == *" $needed "* ]] || fail "Depends lacks $needed: $depends"
done

listing=$(dpkg-deb -c "$deb")
for path in usr/games/lumora usr/lib/games/lumora/lumora \
            usr/share/applications/io.github.lumora.Lumora.desktop \
            usr/share/metainfo/io.github.lumora.Lumora.metainfo.xml \
            usr/share/icons/hicolor/48x48/apps/io.github.lumora.Lumora.png \
            usr/share/icons/hicolor/scalable/apps/io.github.lumora.Lumora.svg \
            usr/share/man/man6/lumora.6.gz usr/share/man/ru/man6/lumora.6.gz; do
  grep -q " \./$path\$" <<<"$listing" || fail "the package lacks /$path"
done
for program in usr/games/lumora usr/lib/games/lumora/lumora; do
  grep -Eq "^-rwxr-xr-x root/root .* \./$program\$" <<<"$listing" ||
    fail "/$program is not an executable owned by root"
done
grep -q " \./usr/share/games/lumora/" <<<"$listing" || fail "the package lacks the game's data"
# Nothing outside /usr: the players' folders are made by the launcher, not by the package.
if grep -v " \./usr/\| \./\$" <<<"$listing" | grep -q .; then
  fail "the package installs outside /usr"
fi

exit $((failures > 0))
