#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the install rules and checks what apt and Debian need from it:
# the files at Debian's places, dependencies that pull in Qt 6, libjpeg and the fonts, a
# changelog and copyright file that agree with the package and the sources, and no error or
# warning from lintian.
set -euo pipefail
build=$1
source=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Built with a closed umask: the package's modes must not depend on the builder's.
(umask 077 && cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null)
packages=("$work"/lumora_*.deb)
[[ ${#packages[@]} -eq 1 && -f ${packages[0]} ]] || { echo "FAIL: no lumora_*.deb" >&2; exit 1; }
deb=${packages[0]}

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

[[ $(dpkg-deb -f "$deb" Package) == lumora ]] || fail "the package is not called lumora"
[[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "the package is not in the games section"
[[ $(dpkg-deb -f "$deb" Architecture) == $(dpkg --print-architecture) ]] ||
  fail "the package is not for this architecture"

# The package names a field of the control file lists, without their versions, between blanks.
names_in() { echo " $(dpkg-deb -f "$deb" "$1" | tr ',' '\n' | awk '{ print $1 }' | tr '\n' ' ')"; }
depended=$(names_in Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo qt6-qpa-plugins \
              fonts-liberation2 libc6 libstdc++6; do
  [[ $depended == *" $needed "* ]] || fail "Depends lacks $needed: $(dpkg-deb -f "$deb" Depends)"
done
# Russian dialogs, and the Wayland platform for a Wayland session.
recommended=$(names_in Recommends)
for wanted in qt6-translations-l10n qt6-wayland; do
  [[ $recommended == *" $wanted "* ]] || fail "Recommends lacks $wanted"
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


# The changelog names the package's version and maintainer in its latest entry.
if dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/lumora/changelog.Debian.gz |
   gunzip > "$work/changelog" 2>/dev/null; then
  for field in Version Maintainer; do
    [[ $(dpkg-parsechangelog -l "$work/changelog" -S "$field") == $(dpkg-deb -f "$deb" "$field") ]] ||
      fail "the changelog's $field is not the package's: $(dpkg-parsechangelog -l "$work/changelog" -S "$field")"
  done
else
  fail "the package has no /usr/share/doc/lumora/changelog.Debian.gz"
fi

# The copyright file gives every source file the licence its own header or .reuse/dep5 gives it:
# the last Files paragraph whose pattern matches the file's path decides.
if dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/lumora/copyright > "$work/copyright" 2>/dev/null; then
  patterns=() licences=()
  while IFS=$'\t' read -r files licence; do
    read -r -a listed <<<"$files"
    for pattern in "${listed[@]}"; do patterns+=("$pattern") licences+=("$licence"); done
  done < <(awk '/^Files:/ { sub(/^Files: */, ""); files = $0 }
                /^License:/ && files != "" { sub(/^License: */, ""); print files "\t" $0; files = "" }' \
           "$work/copyright")
  [[ ${#patterns[@]} -gt 0 ]] || fail "the copyright file has no Files paragraph"
  (cd "$source" && reuse spdx) > "$work/spdx" || fail "reuse spdx failed"
  while IFS=$'\t' read -r file stated; do
    given=
    for i in "${!patterns[@]}"; do
      # shellcheck disable=SC2053 # the pattern is a glob
      [[ $file == ${patterns[i]} ]] && given=${licences[i]}
    done
    [[ $given == "$stated" ]] || fail "the copyright file gives $file ${given:-no licence}, its sources $stated"
  done < <(awk '/^FileName: / { if (file != "") print file "\t" licence; file = substr($0, 13); licence = "" }
                /^LicenseInfoInFile: / { licence = licence (licence == "" ? "" : " and ") substr($0, 20) }
                END { if (file != "") print file "\t" licence }' "$work/spdx")
else
  fail "the package has no /usr/share/doc/lumora/copyright"
fi

# Debian's own checks of a package: errors and warnings fail, information is allowed.
if ! report=$(lintian --fail-on error,warning "$deb" 2>&1); then
  fail "lintian: $(grep -v '^running with root privileges' <<<"$report")"
fi

exit $((failures > 0))
