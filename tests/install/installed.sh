#!/usr/bin/env bash
# The game as players get it: installed under the prefix its build was configured with, and
# as the Debian package unpacked into a temporary folder. Checks the desktop files with their validators, the
# package's contents and lintian's verdict, and starts each copy through its launcher from
# an unrelated folder under a private X server: the window shows, New Game deals a full
# board, and the game runs in its data folder. Installs nothing into the machine's /usr.
#
#   installed.sh <package build folder> <build folder to install> <tools folder> <screenshots>
#
# The second build is installed with `cmake --install` into the prefix it was configured
# with, which must be a folder of its own: it is emptied first.
set -euo pipefail
build=$(cd "$1" && pwd) installable=$(cd "$2" && pwd) tools=$(cd "$3" && pwd) shots=$4
mkdir -p "$shots"
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/xserver.sh"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "${root:-}"' EXIT
root=$(mktemp -d)
startxserver

id=org.quarnix.Quarnix
clientx=207 clienty=266
client="$clientx $clienty 958 795"
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "-- $*"; }

# play <launcher> <data folder> <name>: starts the game from a folder of its own.
play() {
  local launcher=$1 data=$2 name=$3 pid wid before cwd board
  mkdir -p "$root/elsewhere"
  (cd "$root/elsewhere" && exec "$launcher" 2>"$root/$name.stderr") &
  pid=$!
  wid=$(findwindow Quarnix "$pid") || fail "$name: the game window did not show"
  cwd=$(readlink "/proc/$pid/cwd")
  [ "$cwd" = "$(readlink -f "$data")" ] || fail "$name: the game runs in $cwd, not in $data"
  # The menu entry's StartupWMClass names the window's class, so desktops match the two.
  xprop -id "$wid" WM_CLASS | grep -q "\"$wmclass\"\$" ||
    fail "$name: the window's class is not $wmclass: $(xprop -id "$wid" WM_CLASS)"
  xdotool windowfocus --sync "$wid"
  settlescreen "" $client || fail "$name: the window did not settle"
  before=$(look $client)
  xdotool key F2
  settlescreen "$before" $client || fail "$name: the board did not settle after F2"
  import -window root "$shots/$name.png"
  board=$("$tools/boardreader" "$shots/$name.png" "$data" $clientx $clienty) ||
    fail "$name: a dealt cell matches no picture:"$'\n'"$board"
  echo "$board" | head -8 | grep -q 0 && fail "$name: a dealt cell is empty"
  "$tools/xhelper" close "$wid"
  wait "$pid" || fail "$name: the game ended with status $?"
  echo "ok: $name started from $root/elsewhere, ran in its data folder and dealt a full board"
}

step "installed under a prefix"
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$installable/CMakeCache.txt")
[ -n "$prefix" ] && [ "$prefix" != / ] && [ "$prefix" != /usr ] && [ "$prefix" != /usr/local ] ||
  fail "the build to install is configured for the system prefix $prefix"
rm -rf "$prefix"
cmake --install "$installable" >/dev/null
desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate warns: $out"
echo "ok: desktop-file-validate: no error, no warning"
out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli: $out"
echo "$out" | grep -qE '^[EW]:' && fail "appstreamcli warns: $out"
echo "ok: appstreamcli validate --no-net: $(echo "$out" | tail -1)"
grep -qx "Exec=$prefix/games/quarnix" "$desktop" || fail "the menu entry does not start the launcher"
warnings=$(man --warnings -l "$prefix/share/man/man6/quarnix.6.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
for size in 16 22 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x$size/apps/$id.png"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x$size" ] || fail "no $size pixel icon"
done
scalable="$prefix/share/icons/hicolor/scalable/apps/$id.svg"
rsvg-convert -w 256 -h 256 "$scalable" -o "$root/scalable.png" || fail "the scalable icon cannot be drawn"
[ "$(identify -format '%wx%h' "$root/scalable.png")" = 256x256 ] || fail "the scalable icon drew wrong"
echo "ok: icons at every size, and a scalable one that draws"
wmclass=$(sed -n 's/^StartupWMClass=//p' "$desktop")
play "$prefix/games/quarnix" "$prefix/share/games/quarnix" installed

step "the Debian package"
deb=$(ls "$build/quarnix_"*"_$(dpkg --print-architecture).deb")
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
expected=(./usr/games/quarnix ./usr/lib/games/quarnix/quarnix
  ./usr/share/games/quarnix/score.txt ./usr/share/games/quarnix/blank.bmp
  ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml
  ./usr/share/man/man6/quarnix.6.gz ./usr/share/doc/quarnix/copyright
  ./usr/share/doc/quarnix/changelog.gz)
for kind in pot lsd heroin shroom ebomb coke 2cb; do
  expected+=(./usr/share/games/quarnix/drugs/$kind.bmp ./usr/share/games/quarnix/drugs/$kind@2x.bmp
    ./usr/share/games/quarnix/drugs/$kind@3x.bmp)
done
for language in de es fr it ja nl pl pt_BR ru zh_CN; do
  expected+=(./usr/share/games/quarnix/translations/quarnix_$language.qm)
done
expected+=(./usr/share/icons/hicolor/scalable/apps/$id.svg ./usr/share/games/quarnix/quarnix.png)
for size in 16 22 24 32 48 64 128 256; do
  expected+=(./usr/share/icons/hicolor/${size}x$size/apps/$id.png)
done
for f in "${expected[@]}"; do
  grep -qxF "$f" <<<"$contents" || fail "the package lacks $f"
done
echo "ok: the package holds all ${#expected[@]} files expected"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"
echo "   $(basename "$deb"): $(stat -c %s "$deb") bytes; Depends: $(dpkg-deb -f "$deb" Depends)"
verdict=$(lintian --fail-on error "$deb" 2>&1) || fail "lintian: $verdict"
verdict=$(grep -v 'running with root privileges' <<<"$verdict" || true)
echo "ok: lintian reports no error${verdict:+:}"
[ -z "$verdict" ] || echo "$verdict"
dpkg-deb -x "$deb" "$root/unpacked"
grep -qx "Exec=/usr/games/quarnix" "$root/unpacked/usr/share/applications/$id.desktop" ||
  fail "the package's menu entry does not start /usr/games/quarnix"
play "$root/unpacked/usr/games/quarnix" "$root/unpacked/usr/share/games/quarnix" unpacked
echo "installed: all checks passed"
