#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by mmdebstrap on a fresh minimal root (with /dev, /proc and /sys mounted there): installs
# the package with apt alone, checks that apt brought Qt, libjpeg, the fonts and the platform
# plugin as its dependencies, makes a new user, starts the game as that user on an Xvfb display,
# and checks the play folder in that user's home, the main window and a deal of sixteen backs.
set -euo pipefail
root=$(readlink -f "$1")
deb=$2
name=$(basename "$deb")

tmp=$(mktemp -d)
xvfb='' game=''
# Everything this script started ends with it: mmdebstrap waits for the hook's last process.
cleanup() {
  set +e
  [[ -n $game ]] && kill -- "-$game" 2>/dev/null && wait "$game" 2>/dev/null
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  mountpoint -q "$root/tmp/.X11-unix" && umount "$root/tmp/.X11-unix"
  rm -rf "$tmp"
}
trap cleanup EXIT
say() { echo "bare Debian 12: $*"; }
fail() {
  echo "FAIL: $*" >&2
  [[ -s $tmp/game.log ]] && { echo "--- the game's output ---"; cat "$tmp/game.log"; } >&2
  exit 1
}
# within <seconds> <command...>: true once the command succeeds, false when time runs out.
within() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < end)) || return 1
    sleep 0.3
  done
}

# apt alone, as a player would install the downloaded package; recommendations are left out, so
# that the package's own dependencies must bring everything.
cp "$deb" "$root/tmp/$name"
chroot "$root" env DEBIAN_FRONTEND=noninteractive \
  apt-get install --yes --no-install-recommends "./tmp/$name" > "$tmp/apt.log" ||
  { cat "$tmp/apt.log" >&2; fail "apt-get could not install $name"; }
say "$(grep -E '^[0-9]+ upgraded, [0-9]+ newly installed' "$tmp/apt.log")"
automatic=" $(chroot "$root" apt-mark showauto | tr '\n' ' ')"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo fonts-liberation2 qt6-qpa-plugins; do
  [[ $automatic == *" $needed "* ]] || fail "apt did not install $needed as a dependency"
done
say "apt brought libqt6widgets6, libjpeg62-turbo, fonts-liberation2 and qt6-qpa-plugins itself"

chroot "$root" useradd --create-home --shell /bin/bash player
player_uid=$(chroot "$root" id -u player)
folder=$root/home/player/.local/share/lumora
[[ ! -e $folder ]] || fail "the new user already has a play folder"

# The host's Xvfb; the root sees its socket folder.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
within 30 grep -q . "$tmp/display" || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
DISPLAY=:$(head -n1 "$tmp/display")
export DISPLAY
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"

# The new user's first start, through the launcher, with the environment of a fresh login.
setsid chroot "$root" setpriv --reuid=player --regid=player --init-groups \
  env -i HOME=/home/player USER=player LOGNAME=player SHELL=/bin/bash LANG=C.UTF-8 \
  PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games DISPLAY="$DISPLAY" \
  /usr/games/lumora >"$tmp/game.log" 2>&1 &
game=$!
program_started() { [[ $(readlink "/proc/$game/exe" 2>/dev/null) == "$root/usr/lib/games/lumora/lumora" ]]; }
within 30 program_started || fail "the launcher did not start the program"
[[ $(readlink "/proc/$game/cwd") == "$folder" ]] ||
  fail "the game runs in $(readlink "/proc/$game/cwd"), not in the player's folder"
[[ -d $folder/pictures && -d $folder/source && $(stat -c %u "$folder") == "$player_uid" ]] ||
  fail "the play folder is not the player's own copy of the game's data"
say "the launcher made the play folder in the new user's home and started the game there"

title='Найди две одинаковые картинки!'
main_window() { window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n1) && [[ -n $window ]]; }
within 30 main_window || fail "the main window did not appear"
eval "$(xdotool getwindowgeometry --shell "$window")"
# The client area, below the menu bar, is 497 x 321; the board's sixteen 64 x 64 slots lie on
# an 80-pixel grid 8 pixels in from its top left corner.
left=$X top=$((Y + HEIGHT - 321))
screen() { import -window root "$tmp/screen.ppm"; }
board_painted() {
  screen &&
  (($(convert "$tmp/screen.ppm" -crop "321x321+$left+$top" +repage -depth 8 -format %c histogram:info:- |
      awk '/#000080/ { sub(":", "", $1); print $1 }') + 0 > 1000))
}
slots() {
  convert "$tmp/screen.ppm" -crop "320x320+$left+$top" +repage -crop 80x80 +repage -shave 8x8 \
    -format '%#\n' info:
}
within 30 board_painted || fail "the main window's board was not painted"
empty=$(slots | head -n1)
say "the main window appeared, ${WIDTH}x$HEIGHT at $X,$Y"

xdotool mousemove $((left + 344 + 64)) $((top + 16 + 15)) click 1
sixteen_backs() {
  screen && mapfile -t shown < <(slots) &&
  [[ ${#shown[@]} -eq 16 && ${shown[0]} != "$empty" ]] &&
  [[ $(printf '%s\n' "${shown[@]}" | sort -u | wc -l) -eq 1 ]]
}
within 30 sixteen_backs || fail "\"Новая игра\" did not deal sixteen backs"
say "\"Новая игра\" dealt sixteen cards face down"
