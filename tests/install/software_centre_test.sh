#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a software centre (GNOME Software, Discover) shows of the installed game: the metainfo
# passes `appstreamcli validate --pedantic`, and the catalogue that `appstreamcli compose` makes
# of the installed tree, offline as a distribution's archive does, holds the branding colours,
# Russian at 100 %, the release notes and the screenshots, which are the pictures kept in
# dist/screenshots at the addresses the project's site publishes them at.
set -euo pipefail
build=$1
source=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
DESTDIR=$work/tree cmake --install "$build" --prefix /usr >/dev/null

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

id=io.github.lumora.Lumora
metainfo=$work/tree/usr/share/metainfo/$id.metainfo.xml
desktop=$work/tree/usr/share/applications/$id.desktop

# Validated with every note, pedantic ones included. Two are known and stay:
#  - the id has capitals: it is the reverse-DNS name with the game's own name, as desktop
#    programs' ids are, and every installed file (desktop entry, icons) is named by it;
#  - AppStream 0.16 (Debian 12) does not know <developer id=…> yet, which AppStream 1.0 readers
#    take; the older readers read <developer_name> beside it.
report=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1) ||
  fail "appstreamcli validate: $report"
notes=$(grep -E '^[EWIP]: ' <<<"$report" |
  grep -v -E '^P: [^ ]+ cid-contains-uppercase-letter |^I: [^ ]+ unknown-tag developer$' || true)
[[ -z $notes ]] || fail "appstreamcli validate --pedantic: $notes"

# One window is the whole game: a desktop offers no "new window" for it.
grep -qx 'SingleMainWindow=true' "$desktop" || fail "the desktop entry does not say SingleMainWindow"

# The catalogue, composed offline: the screenshots stay at their addresses.
compose=$(appstreamcli compose --no-net --print-report=full --origin=lumora \
            --result-root="$work/catalogue" "$work/tree" 2>&1) || fail "appstreamcli compose: $compose"
# Each hint is a line of its tag and one of where; the developer's id is the one above.
hints=$(sed 's/\x1b\[[0-9;]*m//g' <<<"$compose" |
  awk '/^  [EWIP]: / { tag = $0; getline; print tag " " $0 }' |
  grep -v -E '^  I: asv-unknown-tag +`:[0-9]+` - developer$' || true)
[[ -z $hints ]] || fail "appstreamcli compose found: $hints"
catalogue=$work/catalogue/usr/share/swcatalog/xml/lumora.xml.gz
if [[ -f $catalogue ]]; then
  checks=$(python3 - "$catalogue" "$source/dist/screenshots" <<'EOF'
import gzip, pathlib, struct, sys
import xml.etree.ElementTree as ET

catalogue, shots = sys.argv[1], pathlib.Path(sys.argv[2])
found = ET.parse(gzip.open(catalogue)).getroot().findall("component")
if len(found) != 1:
    sys.exit(f"{len(found)} components in the catalogue, not one")
component = found[0]
problems = []
def expect(what, got, wanted):
    if got != wanted:
        problems.append(f"{what}: {got!r}, not {wanted!r}")

expect("id", component.findtext("id"), "io.github.lumora.Lumora")
colours = {c.get("scheme_preference"): c.text for c in component.findall("branding/color")
           if c.get("type") == "primary"}
expect("branding", colours, {"light": "#bfcddb", "dark": "#000080"})
expect("languages", [(l.text, l.get("percentage")) for l in component.findall("languages/lang")],
       [("ru", "100")])
release = component.find("releases/release")
expect("release", release is not None and release.get("version"), "1.0")
if release is not None:
    notes = {d.get("{http://www.w3.org/XML/1998/namespace}lang"): d.findtext("p", "").strip()
             for d in release.findall("description")}
    expect("release notes' languages", sorted(notes, key=str), sorted([None, "ru"], key=str))
urls = {u.get("type"): u.text for u in component.findall("url")}
expect("homepage", urls.get("homepage"), "https://lumora.github.io/")
expect("bug tracker", urls.get("bugtracker"), "https://github.com/lumora/lumora/issues")

# Each screenshot: a picture of dist/screenshots, published under the site's screenshots/, of
# the size it says; the game itself is the first one a centre shows.
screenshots = component.findall("screenshots/screenshot")
expect("screenshots", len(screenshots), 3)
expect("default screenshot", [s.get("type") for s in screenshots][:1], ["default"])
published = []
for shot in screenshots:
    image = shot.find("image")
    url = image.text
    prefix = "https://lumora.github.io/screenshots/"
    if not url.startswith(prefix):
        problems.append(f"screenshot {url} is not on the project's site")
        continue
    name = url[len(prefix):]
    published.append(name)
    picture = shots / name
    if not picture.is_file():
        problems.append(f"screenshot {name} is not in dist/screenshots")
        continue
    data = picture.read_bytes()
    width, height = struct.unpack(">II", data[16:24])
    expect(f"{name}'s size", (image.get("width"), image.get("height")), (str(width), str(height)))
    captions = {c.get("{http://www.w3.org/XML/1998/namespace}lang") for c in shot.findall("caption")}
    expect(f"{name}'s captions", sorted(captions, key=str), sorted([None, "ru"], key=str))
expect("published screenshots", published[:1], ["game.png"])
expect("pictures in dist/screenshots", sorted(p.name for p in shots.glob("*.png")), sorted(published))
print("\n".join(problems))
EOF
  ) || fail "the catalogue could not be read: $checks"
  [[ -z $checks ]] || fail "the composed catalogue: $checks"
else
  fail "appstreamcli compose made no catalogue"
fi

exit $((failures > 0))
