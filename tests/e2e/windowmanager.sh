#!/usr/bin/env bash
# The real game under a real window manager (openbox), with real X input: every window's
# close box and Alt+F4, minimising and restoring with the board repainted pixel for pixel,
# the warning box's whole title, the drags (a move, a swap that lines up nothing, a far cell),
# a random game played to a board without a legal move and the word beside it, a move played
# on a 1280 x 720 screen, where the window must show whole, and the window maximised on a
# 3840 x 2160 screen, where the board grows with it. Starts its own private X servers.
#
#   [SEED=n] windowmanager.sh <game folder> <tools folder> <screenshot folder>
set -euo pipefail
mkdir -p "$3"
game=$(cd "$1" && pwd) tools=$(cd "$2" && pwd) shots=$(cd "$3" && pwd)
source "$(dirname "${BASH_SOURCE[0]}")/xserver.sh"
source "$(dirname "${BASH_SOURCE[0]}")/gamekeys.sh"
source "$(dirname "${BASH_SOURCE[0]}")/boardplay.sh"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "${work:-}"' EXIT
work=$(mktemp -d)
cp -r "$game"/. "$work"
cd "$work"
pictures=$work cell=80

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/stderr" ] && sed 's/^/  the game said: /' "$work/stderr" >&2
  import -window root "$shots/wm-failed.png" 2>/dev/null || true
  exit 1
}
step() { echo "-- $*"; }
ended() { # waits for the game to end; fails unless its status is 0
  local status=0
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null &&
    fail "$1: the game still runs (window $wid; active $(xdotool getactivewindow 2>&1)," \
      "focus $(xdotool getwindowfocus 2>&1))"
  wait "$pid" || status=$?
  [ $status -eq 0 ] || fail "$1: the game ended with status $status"
}
startwm() { startopenbox || fail "openbox did not start"; }
# X Y WIDTH HEIGHT of a window's client, and its frame's extents left right top bottom.
geometry() {
  local info
  info=$(xwininfo -id "$1")
  X=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  Y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  WIDTH=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
  HEIGHT=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
  read -r fl fr ft fb < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
}
closebox() { # the close button sits at the right end of the title bar
  geometry "$1"
  xdotool mousemove $((X + WIDTH + fr - 10)) $((Y - ft / 2)) click 1
}
# Raises a window and waits until it holds the keyboard: keys sent after it reach that window,
# and the window manager's own keys act on it.
activate() {
  xdotool windowactivate --sync "$1"
  focuswindow "$1" || fail "window $1 did not take the keyboard"
}
altf4() { activate "$1"; xdotool key alt+F4; }
openmenu() { "$tools/xhelper" popup 10000 xdotool key "$1" || fail "the $1 menu did not open"; }
startgame() {
  ./quarnix 2>>"$work/stderr" &
  pid=$!
  wid=$(findwindow Quarnix "$pid") || fail "the game window did not show"
  activate "$wid"
}
deal() {
  geometry "$wid"
  local before
  before=$(look $X $Y $WIDTH $HEIGHT)
  xdotool key F2
  settlescreen "$before" $X $Y $WIDTH $HEIGHT || fail "the board did not settle after F2"
}

startxserver
startwm

step "the game window shows the game's icon"
startgame
# _NET_WM_ICON holds width, height and pixels of each size: the icon's sizes are there. The game
# sets it just after its first frame, so it is waited for, 10 s at most.
for _ in $(seq 100); do
  icon=$(xprop -id "$wid" -notype 32c _NET_WM_ICON | cut -c1-200 | head -1)
  grep -q '= 16, 16,\|= 256, 256,\|= 48, 48,' <<<"$icon" && break
  sleep 0.1
done
grep -q '= 16, 16,\|= 256, 256,\|= 48, 48,' <<<"$icon" || fail "the window has no icon of its own: $icon"
geometry "$wid"
import -window root "$work/screen.png"
convert "$work/screen.png" -crop $((WIDTH + fl + fr))x$((ft))+$((X - fl))+$((Y - ft)) +repage \
  "$shots/wm-titlebar.png"
echo "ok: the window carries its icon ($(cut -c1-40 <<<"$icon")...)"

step "the game window's close box and Alt+F4 end the game"
closebox "$wid"
ended "close box"
startgame
altf4 "$wid"
ended "Alt+F4"

step "minimised and restored, the board is repainted pixel for pixel"
startgame
deal
geometry "$wid"
board="$X $((Y + 40)) $WIDTH $((HEIGHT - 40))" # below the menu bar
before=$(look $board)
xdotool windowminimize --sync "$wid"
gone Quarnix || fail "the game window did not go"
xdotool windowactivate --sync "$wid"
findwindow Quarnix "$pid" >/dev/null || fail "the game window did not come back"
settlescreen "" $board || fail "the restored window did not settle"
[ "$(look $board)" = "$before" ] || { import -window root "$shots/wm-restored.png"; fail "the restored board differs"; }
echo "ok: restored board identical"

for way in closebox altf4; do
  step "High Scores and About closed by $way return to the game"
  activate "$wid"
  openmenu alt+g
  xdotool key s
  scores=$(findwindow "High Scores" "$pid") || fail "the high-score window did not show"
  $way "$scores"
  findwindow Quarnix "$pid" >/dev/null || fail "$way on High Scores did not bring the game back"
  gone "High Scores" || fail "the high-score window stayed"
  activate "$wid"
  openmenu alt+h
  xdotool key Down Return
  about=$(findwindow Form1 "$pid") || fail "the About window did not show"
  [ "$way" = closebox ] && import -window root "$shots/wm-about.png"
  $way "$about"
  findwindow Quarnix "$pid" >/dev/null || fail "$way on About did not bring the game back"
  gone Form1 || fail "the About window stayed"
done

step "the warning box shows its whole title and only a close box"
activate "$wid"
geometry "$wid"
# Cells (1, 1) and (1, 3): two apart. The client area starts below a menu bar of about 20
# pixels; a cell is 80 pixels at this size, so the presses land inside the cells.
xdotool mousemove $((X + 120)) $((Y + 20 + 120)) click 1 mousemove $((X + 280)) $((Y + 20 + 120)) click 1
box=$(findwindow "You Messed up" "$pid") || fail "the warning did not show"
settlescreen "" || fail "the warning did not settle"
import -window root "$shots/wm-warning.png"
geometry "$box"
# openbox writes titles in bold sans at 8 points
titlefont=$(fc-match -f '%{file}' 'sans:bold')
titlewidth=$(convert -font "$titlefont" -pointsize 8 -density 96 label:"You Messed up" -format %w info:)
[ "$WIDTH" -ge $((titlewidth + 40)) ] || fail "the warning box is $WIDTH pixels wide; its title needs $titlewidth and its close box"
echo "ok: warning box $WIDTH pixels wide, title $titlewidth"
activate "$box"
xdotool key Return
gone "You Messed up" || fail "the warning stayed"
closebox "$wid"
ended "close box after the other windows"

step "a fresh game: the hinted move by keys and the drags, with the window decorated"
startgame
deal
geometry "$wid"
# The board area starts below a menu bar of unknown height: the board reader finds it.
import -window root "$shots/wm-located.png"
located=$("$tools/boardreader" "$shots/wm-located.png" "$work" "$X" "$Y" "$cell" 48) ||
  fail "the dealt board could not be read below the menu bar:"$'\n'"$located"
read -r _ boardx boardy <<<"$(grep '^client' <<<"$located")"
after=$(readboard wm-dealt) || fail "a dealt cell matches no picture:"$'\n'"$after"
for attempt in 1 2 3 4 5; do
  grep -q '^move [0-9]' <<<"$after" && break
  deal
  after=$(readboard wm-dealt) || fail "a dealt cell matches no picture:"$'\n'"$after"
done
grep -q '^move [0-9]' <<<"$after" || fail "five deals in a row had no legal move"
hintkeys wm-
for attempt in 1 2 3 4 5; do
  grep -q '^move [0-9]' <<<"$after" && break
  deal
  after=$(readboard wm-dealt) || fail "a dealt cell matches no picture:"$'\n'"$after"
done
dragchecks wm- "$pid" activate "$wid"

step "random legal moves until none is left, with the window decorated"
playtostuck
stuckchecks wm- activate "$wid"
closebox "$wid"
ended "close box after a game played to its end"
kill "$xserverpid"

step "a 1280 x 720 screen shows the whole window, and a move plays there"
XSCREEN=1280x720 startxserver
startwm
startgame
geometry "$wid"
[ $((X - fl)) -ge 0 ] && [ $((Y - ft)) -ge 0 ] && [ $((X + WIDTH + fr)) -le ${screensize%x*} ] &&
  [ $((Y + HEIGHT + fb)) -le ${screensize#*x} ] ||
  fail "the window ($((X - fl)),$((Y - ft)) to $((X + WIDTH + fr)),$((Y + HEIGHT + fb))) leaves the screen"
deal
cell=$(( (WIDTH * 80 + 479) / 958 ))
for attempt in 1 2 3 4 5; do
  import -window root "$shots/wm-720-dealt.png"
  dealt=$("$tools/boardreader" "$shots/wm-720-dealt.png" "$work" "$X" "$Y" "$cell" 48) ||
    fail "the dealt board could not be read at $cell pixels a cell:"$'\n'"$dealt"
  move=$(echo "$dealt" | grep '^move')
  [ "$move" != "move none" ] && break
  deal
done
[ "$move" != "move none" ] || fail "five deals in a row had no legal move"
read -r _ x1 y1 x2 y2 <<<"$move"
read -r _ cx cy <<<"$(echo "$dealt" | grep '^client')"
before=$(look $X $Y $WIDTH $HEIGHT)
xdotool mousemove "$x1" "$y1" click 1 mousemove "$x2" "$y2" click 1
settlescreen "$before" $X $Y $WIDTH $HEIGHT || fail "the board did not settle after the move"
import -window root "$shots/wm-720-moved.png"
moved=$("$tools/boardreader" "$shots/wm-720-moved.png" "$work" "$cx" "$cy" "$cell") ||
  fail "the board after the move could not be read:"$'\n'"$moved"
[ "$(echo "$moved" | head -8)" != "$(echo "$dealt" | grep -v '^client' | head -8)" ] ||
  fail "the move changed nothing"
echo "ok: 1280 x 720: window inside the screen, cells of $cell pixels, a move played"
for attempt in 1 2 3 4 5; do
  move=$(echo "$moved" | grep '^move')
  [ "$move" != "move none" ] && break
  deal
  import -window root "$shots/wm-720-moved.png"
  moved=$("$tools/boardreader" "$shots/wm-720-moved.png" "$work" "$cx" "$cy" "$cell") ||
    fail "the dealt board could not be read"
done
[ "$move" != "move none" ] || fail "five boards in a row had no legal move"
read -r _ x1 y1 x2 y2 <<<"$move"
keys=$(movekeys "$x1" "$y1" "$x2" "$y2" "$cx" "$cy" "$cell")
before=$(look $X $Y $WIDTH $HEIGHT)
activate "$wid"
xdotool key $keys
settlescreen "$before" $X $Y $WIDTH $HEIGHT || fail "the board did not settle after the keys"
import -window root "$shots/wm-720-keyed.png"
keyed=$("$tools/boardreader" "$shots/wm-720-keyed.png" "$work" "$cx" "$cy" "$cell") ||
  fail "the board after the keyboard move could not be read:"$'\n'"$keyed"
[ "$(echo "$keyed" | head -8)" != "$(echo "$moved" | head -8)" ] || fail "the keys changed nothing"
echo "ok: 1280 x 720: a move played by keys alone ($keys)"
closebox "$wid"
ended "close box on 1280 x 720"
kill "$xserverpid"

step "maximised on a 3840 x 2160 screen, the board grows sharp and centred, and plays"
XSCREEN=3840x2160 startxserver
startwm
startgame
deal
# widthcomes <test> <pixels>: waits until the game window's client width passes the test
# (-gt, -eq), 10 s at most.
widthcomes() {
  for _ in $(seq 100); do
    geometry "$wid"
    [ "$WIDTH" "$1" "$2" ] && return 0
    sleep 0.1
  done
  return 1
}
"$tools/xhelper" maximize "$wid" || fail "the window could not be maximised"
widthcomes -gt 3000 || fail "the window was not maximised: $WIDTH pixels wide"
# The window may take its new width a moment before its new place: the screen is read once
# the window lies on it whole.
for _ in $(seq 100); do
  geometry "$wid"
  [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 3840 ] && [ $((Y + HEIGHT)) -le 2160 ] &&
    break
  sleep 0.1
done
settlescreen "" $X $Y $WIDTH $HEIGHT || fail "the maximised window did not settle ($X $Y $WIDTH $HEIGHT)"
import -window root "$shots/wm-4k-maximised.png"
# The pictures are read from the larger versions the game has, as sharp as it draws them.
findboard "$shots/wm-4k-maximised.png" "$X" "$Y" "$WIDTH" "$HEIGHT" ||
  fail "the maximised board could not be read at any menu height"
grown=$after cx=$boardx cy=$boardy
[ "$cell" -ge 160 ] || fail "maximised, a cell is only $cell pixels"
# The frames and the score panel where they belong: the red frame's left edge halfway down the
# board, and the blue panel's left edge, at the grown scale.
edge() { convert "$shots/wm-4k-maximised.png" -format "%[pixel:p{$1,$2}]" info:; }
at() { echo $(($1 * cell / 1200)); } # twips to pixels at this scale
[[ "$(edge $((cx + $(at 960) + 2)) $((cy + $(at 6000))))" == *"(255,0,0)"* ]] ||
  fail "no red frame left of the grown board: $(edge $((cx + $(at 960) + 2)) $((cy + $(at 6000))))"
[[ "$(edge $((cx + $(at 11280) + 3)) $((cy + $(at 1800))))" == *"(0,0,255)"* ]] ||
  fail "no blue score panel beside the grown board"
[ "$cy" -gt "$Y" ] && [ "$cx" -ge "$X" ] || fail "the grown board is not inside the window"
move=$(echo "$grown" | grep '^move')
if [ "$move" != "move none" ]; then
  read -r _ x1 y1 x2 y2 <<<"$move"
  before=$(look $X $Y $WIDTH $HEIGHT)
  xdotool mousemove "$x1" "$y1" click 1 mousemove "$x2" "$y2" click 1
  settlescreen "$before" $X $Y $WIDTH $HEIGHT || fail "the maximised board did not settle after the move"
  import -window root "$shots/wm-4k-moved.png"
  moved=$("$tools/boardreader" "$shots/wm-4k-moved.png" "$work" "$cx" "$cy" "$cell") ||
    fail "the board after the move could not be read"
  [ "$(echo "$moved" | head -8)" != "$(echo "$grown" | head -8)" ] || fail "the move changed nothing"
  grown=$moved
fi
echo "ok: maximised: cells of $cell pixels, frames and panel in place, a move played"
"$tools/xhelper" maximize "$wid" off || fail "the window could not be given back its size"
widthcomes -eq 958 || fail "the window did not come back to its own size: $WIDTH pixels wide"
settlescreen "" $X $Y $WIDTH $HEIGHT || fail "the window at its own size did not settle"
import -window root "$shots/wm-4k-own.png"
own=$("$tools/boardreader" "$shots/wm-4k-own.png" "$work" "$X" "$Y" 80 48) ||
  fail "the board at its own size could not be read"
[ "$(echo "$own" | grep -v '^client' | head -8)" = "$(echo "$grown" | head -8)" ] ||
  fail "the board at its own size is not the one shown maximised"
echo "ok: back at its own size, the same board in cells of 80 pixels"
closebox "$wid"
ended "close box on 3840 x 2160"
echo "windowmanager: all steps passed"
