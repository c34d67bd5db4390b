#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The package on a bare Debian 12: makes a minimal root from the package archive this machine's
# apt uses, and there installs the built package with apt, which must bring everything the game
# needs, and plays it as a new user (bare_debian_play.sh, run inside the making of the root).
# It needs root and the archive, so it runs only when LUMORA_TEST_BARE_DEBIAN=1.
set -euo pipefail
build=$(readlink -f "$1")
source=$(readlink -f "$2")
here=$(dirname "$(readlink -f "$0")")

if [[ ${LUMORA_TEST_BARE_DEBIAN:-} != 1 ]]; then
  echo "skipped: set LUMORA_TEST_BARE_DEBIAN=1 to install the package on a bare Debian 12"
  exit 77
fi
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "FAIL: making a Debian root needs root" >&2; exit 1; }
  exec sudo LUMORA_TEST_BARE_DEBIAN=1 "$0" "$build" "$source"
fi
"$source/tools/install-packages" bare-debian

started=$(date +%s)
work=$(mktemp -d)
cleanup() {
  # Whatever is still mounted inside the root if the run was cut short, deepest first; nothing
  # is removed across a mount.
  awk -v under="$work/" 'index($2, under) == 1 { print $2 }' /proc/self/mounts | sort -r |
    while read -r mounted; do umount -l "$mounted" || true; done
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT

(umask 022 && cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null)
packages=("$work"/lumora_*.deb)
[[ ${#packages[@]} -eq 1 && -f ${packages[0]} ]] || { echo "FAIL: no lumora_*.deb" >&2; exit 1; }

# The sources apt uses here, in both of its formats.
sources=()
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [[ -s $list ]] && sources+=("$list")
done
[[ ${#sources[@]} -gt 0 ]] || { echo "FAIL: this machine's apt has no sources" >&2; exit 1; }

mkdir "$work/root"
play=$(printf '%q ' "$here/bare_debian_play.sh")
mmdebstrap --variant=minbase --mode=root --quiet \
  --customize-hook="$play \"\$1\" $(printf '%q' "${packages[0]}")" \
  bookworm "$work/root" "${sources[@]}"
echo "bare Debian 12: passed in $(($(date +%s) - started)) s"
