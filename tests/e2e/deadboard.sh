#!/usr/bin/env bash
# A real game played to its end under X with real input: from a real deal, random legal moves
# read off the screen until the board has none left; then the board dimmed under the word that
# says so, every tile still shown, and F2 dealing a fresh board without them. Starts its own
# private X server. Never waits a fixed time for the screen: it waits until it has changed and
# then stayed still. At a QT_SCALE_FACTOR below 1 (the suite runs it at 0.5 too) the window is
# drawn smaller as a whole, the word with it, and the board is found below the menu bar.
#
#   [SEED=n] [QT_SCALE_FACTOR=f] deadboard.sh <game folder> <tools folder> <screenshot folder>
set -euo pipefail
mkdir -p "$3"
game=$(cd "$1" && pwd) tools=$(cd "$2" && pwd) shots=$(cd "$3" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xserver.sh"
source "$here/boardplay.sh"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "${work:-}"' EXIT
work=$(mktemp -d)
cp -r "$game"/. "$work"
cd "$work"
pictures=$work

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/stderr" ] && sed 's/^/  the game said: /' "$work/stderr" >&2
  import -window root "$shots/${prefix}deadboard-failed.png" 2>/dev/null || true
  exit 1
}
step() { echo "-- $*"; }

factor=${QT_SCALE_FACTOR:-1}
prefix=""
# The client area opens at this fixed place on the screen, at its own size.
boardx=207 boardy=266 cell=80
if [ "$factor" != 1 ]; then
  prefix="scaled$factor-"
  cell=$(awk -v f="$factor" 'BEGIN { printf "%d", 80 * f }')
fi

startxserver
step "start and deal, at QT_SCALE_FACTOR $factor"
./quarnix 2>"$work/stderr" &
pid=$!
wid=$(findwindow Quarnix "$pid") || fail "the game window did not show"
focuswindow "$wid" || fail "the window did not take the focus"
window=$(windowgeometry "$wid")
read -r x y _ height <<<"$window"
settlescreen "" $window || fail "the game window did not settle"
# A dealt board reads exactly, free of the dim, where it has a legal move (one without is
# dealt again).
for attempt in 1 2 3 4 5; do
  before=$(look $window)
  xdotool key F2
  settlescreen "$before" $window || fail "the board did not settle after F2"
  import -window root "$shots/${prefix}deadboard-dealt.png"
  if [ "$factor" = 1 ]; then
    after=$("$tools/boardreader" "$shots/${prefix}deadboard-dealt.png" "$pictures" \
      "$boardx" "$boardy" "$cell") || after=""
  else
    # Below a menu bar whose height is not known here.
    after=$("$tools/boardreader" "$shots/${prefix}deadboard-dealt.png" "$pictures" "$x" "$y" \
      "$cell" $((height / 4))) || after=""
    read -r _ boardx boardy <<<"$(grep '^client' <<<"$after")"
    after=$(grep -v '^client' <<<"$after" || true)
  fi
  grep -q '^move [0-9]' <<<"$after" && break
done
grep -q '^move [0-9]' <<<"$after" || fail "five deals without a board that reads with a legal move"
echo "   board at $boardx,$boardy, cells of $cell pixels"

step "random legal moves until none is left"
playtostuck
stuckchecks "$prefix" focuswindow "$wid"

"$tools/xhelper" close "$wid"
wait "$pid" || fail "the program ended with status $?"
echo "deadboard: all steps passed ($movesplayed moves to a board without a legal move)"
