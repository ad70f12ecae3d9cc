#!/usr/bin/env bash
# Plays the real game under X with real input: deal, a move, the other windows, closing,
# and a start without its score file. Starts its own private X server. Never waits a fixed
# time for the screen: it waits until what it reads has changed and then stayed still.
#
#   endtoend.sh <game folder> <tools folder> <screenshot folder>
set -euo pipefail
game=$1 tools=$2 shots=$3
mkdir -p "$shots"
source "$(dirname "${BASH_SOURCE[0]}")/xserver.sh"
source "$(dirname "${BASH_SOURCE[0]}")/gamekeys.sh"
source "$(dirname "${BASH_SOURCE[0]}")/boardplay.sh"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "${work:-}"' EXIT
work=$(mktemp -d)
startxserver
cp -r "$game"/. "$work"
cd "$work"

# The client area opens at this fixed place on the screen.
clientx=207 clienty=266
client="$clientx $clienty 958 795"
boardx=$clientx boardy=$clienty cell=80 pictures=$work

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "-- $*"; }
shot() { import -window root "$shots/$1.png"; }
# Opens a menu by its key and waits until it shows.
openmenu() { "$tools/xhelper" popup 10000 xdotool key "$1" || fail "the $1 menu did not open"; }

step "start"
./quarnix 2>"$work/stderr" &
pid=$!
wid=$(findwindow Quarnix "$pid") || fail "the game window did not show"
focuswindow "$wid" || fail "the window did not take the focus"
settlescreen "" $client || fail "the game window did not settle"
board=$(readboard started) || fail "cells of the empty board are not black"
[ "$(echo "$board" | head -8 | tr -d '\n0')" = "" ] || fail "the board is not empty at start: $board"

step "F2 deals"
# A dealt board now and then has no legal move; deal again until one has.
for attempt in 1 2 3 4 5; do
  before=$(look $client)
  xdotool key F2
  settlescreen "$before" $client || fail "the board did not settle after F2"
  dealt=$(readboard dealt) || fail "a dealt cell matches no picture:"$'\n'"$dealt"
  echo "$dealt" | head -8 | grep -q 0 && fail "a dealt cell is empty"
  move=$(echo "$dealt" | grep '^move')
  [ "$move" != "move none" ] && break
done
[ "$move" != "move none" ] || fail "five deals in a row had no legal move"
read -r _ x1 y1 x2 y2 <<<"$move"

step "a move by two presses ($x1,$y1) ($x2,$y2)"
before=$(look $client)
xdotool mousemove "$x1" "$y1" click 1 mousemove "$x2" "$y2" click 1
settlescreen "$before" $client || fail "the board did not settle after the move"
after=$(readboard moved) || fail "a cell after the move matches no picture:"$'\n'"$after"
[ "$(echo "$after" | head -8)" != "$(echo "$dealt" | head -8)" ] || fail "the move changed nothing"
cp "$shots/moved.png" "$shots/game.png"

step "a move by keys alone"
for attempt in 1 2 3 4 5; do
  move=$(echo "$after" | grep '^move')
  [ "$move" != "move none" ] && break
  before=$(look $client)
  xdotool key F2
  settlescreen "$before" $client || fail "the board did not settle after F2"
  after=$(readboard redealt) || fail "a dealt cell matches no picture"
done
[ "$move" != "move none" ] || fail "five boards in a row had no legal move"
read -r _ x1 y1 x2 y2 <<<"$move"
keys=$(movekeys "$x1" "$y1" "$x2" "$y2" $clientx $clienty 80)
echo "   keys: $keys"
before=$(look $client)
xdotool key $keys
settlescreen "$before" $client || fail "the board did not settle after the keys"
keyed=$(readboard keyed) || fail "a cell after the keyboard move matches no picture:"$'\n'"$keyed"
[ "$(echo "$keyed" | head -8)" != "$(echo "$after" | head -8)" ] || fail "the keys changed nothing"
# The cursor stays on the second cell: its frame is the pixel just inside the cell's edge.
[ "$(pixelat "$shots/keyed.png" $((x2 - 40 + 1)) "$y2")" = "srgb(255,255,0)" ] ||
  fail "no cursor frame at the second cell: $(pixelat "$shots/keyed.png" $((x2 - 40 + 1)) "$y2")"
after=$keyed

# Deals until the board shown has a legal move; sets `after` to the board read.
withmove() {
  for attempt in 1 2 3 4 5; do
    echo "$after" | grep -q '^move [0-9]' && return 0
    before=$(look $client)
    xdotool key F2
    settlescreen "$before" $client || fail "the board did not settle after F2"
    after=$(readboard "redealt$attempt") || fail "a dealt cell matches no picture"
  done
  fail "five boards in a row had no legal move"
}

step "H marks a legal move and puts the cursor on it"
withmove
read -r _ x1 y1 x2 y2 <<<"$(echo "$after" | grep '^move')"
before=$(look $client)
xdotool key h
settlescreen "$before" $client || fail "the hint did not show"
shot hint
# The hint's frame lies 4 pixels inside each cell's top edge, the cursor's 1 pixel inside.
for point in "$x1 $y1" "$x2 $y2"; do
  read -r x y <<<"$point"
  [ "$(pixelat "$shots/hint.png" "$x" $((y - 40 + 4)))" = "srgb(255,0,255)" ] ||
    fail "no hint mark on the cell at $x,$y: $(pixelat "$shots/hint.png" "$x" $((y - 40 + 4)))"
done
[ "$(pixelat "$shots/hint.png" $((x1 - 40 + 1)) "$y1")" = "srgb(255,255,0)" ] ||
  fail "the cursor is not on the hint's first cell"

hintkeys ""
withmove
dragchecks "" "$pid" focuswindow "$wid"

step "View High Scores and back"
openmenu alt+g
xdotool key s
scores=$(findwindow "High Scores" "$pid") || fail "the high-score window did not show"
gone Quarnix || fail "the game window stayed visible"
settlescreen "" || fail "the high-score window did not settle"
shot highscores
focuswindow "$scores" || fail "the window did not take the focus"
xdotool key Return
findwindow Quarnix >/dev/null || fail "Return to game did not bring the game back"
gone "High Scores" || fail "the high-score window stayed visible"

step "About and back"
focuswindow "$wid" || fail "the window did not take the focus"
openmenu alt+h
xdotool key Down Return
about=$(findwindow Form1 "$pid") || fail "the About window did not show"
settlescreen "" || fail "the About window did not settle"
shot about
focuswindow "$about" || fail "the window did not take the focus"
xdotool key Return
findwindow Quarnix >/dev/null || fail "the About button did not bring the game back"

step "closing the game window ends the program, even in the middle of a move"
move=$(echo "$after" | grep '^move')
if [ "$move" != "move none" ]; then
  read -r _ x1 y1 x2 y2 <<<"$move"
  focuswindow "$wid" || fail "the window did not take the focus"
  before=$(look $client)
  xdotool mousemove "$x1" "$y1" click 1 mousemove "$x2" "$y2" click 1
  # Close as soon as the presses show: the move's frames are then still playing.
  "$tools/xhelper" settle $client 0 30000 "$before" >/dev/null || fail "the presses did not show"
fi
"$tools/xhelper" close "$wid"
closed=$(date +%s%N)
for _ in $(seq 200); do kill -0 $pid 2>/dev/null || break; sleep 0.05; done
kill -0 $pid 2>/dev/null && { import -window root "$shots/stuck.png"; fail "the program still runs after its window was closed"; }
wait $pid || fail "the program ended with status $?"
echo "   ended $(( ($(date +%s%N) - closed) / 1000000 )) ms after the close request"

step "Exit ends the program"
./quarnix 2>"$work/stderr" &
pid=$!
wid=$(findwindow Quarnix "$pid") || fail "the game window did not show again"
focuswindow "$wid" || fail "the window did not take the focus"
openmenu alt+g
xdotool key x
for _ in $(seq 200); do kill -0 $pid 2>/dev/null || break; sleep 0.05; done
kill -0 $pid 2>/dev/null && fail "the program still runs after Exit"
wait $pid || fail "Exit ended the program with status $?"

step "a missing score file is reported"
rm score.txt
status=0
./quarnix 2>"$work/stderr" &
pid=$!
box=$(findwindow Quarnix "$pid") || fail "no error box"
settlescreen "" || fail "the error box did not settle"
shot missingscores
focuswindow "$box" || fail "the window did not take the focus"
xdotool key Return
wait $pid || status=$?
[ $status -eq 1 ] || fail "status $status, not 1"
grep -q "score.txt" "$work/stderr" || fail "standard error does not name score.txt: $(cat "$work/stderr")"
echo "end-to-end: all steps passed"
