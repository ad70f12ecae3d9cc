#!/usr/bin/env bash
# A real game played to its end under X with real input: from a real deal, random legal moves
# read off the screen until the board has none left; then the word beside the board, every tile
# still shown, and F2 dealing a fresh board without the word. Starts its own private X server.
# Never waits a fixed time for the screen: it waits until it has changed and then stayed still.
#
#   [SEED=n] deadboard.sh <game folder> <tools folder> <screenshot folder>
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
  import -window root "$shots/deadboard-failed.png" 2>/dev/null || true
  exit 1
}
step() { echo "-- $*"; }

# The client area opens at this fixed place on the screen, at its own size.
boardx=207 boardy=266 cell=80

startxserver
step "start and deal"
./quarnix 2>"$work/stderr" &
pid=$!
wid=$(findwindow Quarnix "$pid") || fail "the game window did not show"
focuswindow "$wid" || fail "the window did not take the focus"
settlescreen "" $(boardarea) || fail "the game window did not settle"
before=$(look $(boardarea))
xdotool key F2
settlescreen "$before" $(boardarea) || fail "the board did not settle after F2"
after=$(readboard deadboard-dealt) || fail "a dealt cell matches no picture:"$'\n'"$after"
if grep -q '^move [0-9]' <<<"$after"; then
  read -r ink _ <<<"$(wordpixels "$shots/deadboard-dealt.png")"
  [ "$ink" -eq 0 ] || fail "the word shows beside a board with a legal move ($ink pixels)"
fi

step "random legal moves until none is left"
playtostuck
stuckchecks "" focuswindow "$wid"

"$tools/xhelper" close "$wid"
wait "$pid" || fail "the program ended with status $?"
echo "deadboard: all steps passed ($movesplayed moves to a board without a legal move)"
