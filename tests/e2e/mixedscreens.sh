#!/usr/bin/env bash
# The real game moved between two monitors of different pixel ratios: one X screen of
# 4000 x 1800 split by RANDR into monitors A (left) and B (right) of 2000 x 1800 each, each given
# its own ratio by QT_SCREEN_SCALE_FACTORS, from 0.5 to 2, from 1 to 2 and from 2 to 1. Both have
# room for the window at its own size, so on each it is 958 pixels wide times that monitor's
# ratio, as if it had started there. Each case deals on A, moves the window to B and reads the
# same whole board there at B's cell size; moved back, the window is pixel for pixel what it
# was. Then on B again a move is played with two clicks, and back on A the board read is the
# one left on B. The window is closed: status 0, no report line. Starts its own private X
# server. Never waits a fixed time for the screen: it waits for the window's size, then until
# the screen has changed and stayed still.
#
#   mixedscreens.sh <game folder> <tools folder> <screenshot folder>
set -euo pipefail
mkdir -p "$3"
game=$(cd "$1" && pwd) tools=$(cd "$2" && pwd) shots=$(cd "$3" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xserver.sh"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "${work:-}"' EXIT
work=$(mktemp -d)
cp -r "$game"/. "$work"
pictures=$work

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/stderr" ] && sed 's/^/  the game said: /' "$work/stderr" >&2
  import -window root "$shots/mixed-failed.png" 2>/dev/null || true
  exit 1
}
step() { echo "-- $*"; }
# pixels <length> <ratio>: a length in logical pixels on a monitor of that ratio.
pixels() { awk -v n="$1" -v r="$2" 'BEGIN { printf "%d", n * r + 0.5 }'; }
# Waits until the window's x y width height match the pattern, 20 s at most; prints them.
waitgeometry() {
  local area
  for _ in $(seq 200); do
    area=$(windowgeometry "$wid")
    grep -Eq "$1" <<<"$area" && { echo "$area"; return 0; }
    sleep 0.1
  done
  echo "$area"
  return 1
}
# readat <screenshot name> <cell>: the board of the window where it lies now, below a menu bar
# of unknown height, read at that cell size; sets boardx, boardy and `read`.
readat() {
  local x y width height
  read -r x y width height <<<"$(windowgeometry "$wid")"
  import -window root "$shots/$1.png"
  read=$("$tools/boardreader" "$shots/$1.png" "$pictures" "$x" "$y" "$2" $((height / 4))) ||
    fail "$1: a cell matches no picture at $2-pixel cells:"$'\n'"$read"
  read -r _ boardx boardy <<<"$(grep '^client' <<<"$read")"
  read=$(grep -v '^client' <<<"$read")
}
rows() { head -8 <<<"$1"; }
# moveto <x> <y> <geometry pattern>: the window moved there as a player drags it, and waited for
# until it has the size the pattern says and the screen is still.
moveto() {
  local before
  before=$(look)
  xdotool windowmove "$wid" "$1" "$2"
  area=$(waitgeometry "$3") || fail "moved to $1,$2: the window is at $area, not $3"
  settlescreen "$before" || fail "moved to $1,$2: the screen did not settle"
}

XSCREEN=4000x1800 startxserver
output=$(xrandr | awk '/ connected/ {print $1; exit}')
xrandr --setmonitor A 2000/530x1800/480+0+0 "$output" >/dev/null
xrandr --setmonitor B 2000/530x1800/480+2000+0 none >/dev/null
[ "$(xrandr --listmonitors | grep -Ec '^ *[0-9]+: [+*]*[AB] ')" = 2 ] ||
  fail "no monitors A and B:"$'\n'"$(xrandr --listmonitors)"
# The pointer where no window ever lies: nothing shows it hovered.
xdotool mousemove 1999 1799

for pair in "0.5 2" "1 2" "2 1"; do
  read -r a b <<<"$pair"
  step "from $a to $b"
  (cd "$work" && QT_SCREEN_SCALE_FACTORS="A=$a;B=$b" exec ./quarnix 2>stderr) &
  pid=$!
  wid=$(findwindow Quarnix "$pid") || fail "the game window did not show"
  focuswindow "$wid" || fail "the game window did not take the keyboard"
  widea=$(pixels 958 "$a") wideb=$(pixels 958 "$b")
  home=$(waitgeometry "^[0-9]+ [0-9]+ $widea [0-9]+$") || fail "on A a window at $home"
  settlescreen "" $home || fail "the game window did not settle"
  for attempt in 1 2 3 4 5; do
    before=$(look $home)
    xdotool key F2
    settlescreen "$before" $home || fail "the board did not settle after F2"
    readat "mixed-$a-$b-onA" "$(pixels 80 "$a")"
    grep -q '^move [0-9]' <<<"$read" && break
  done
  grep -q '^move [0-9]' <<<"$read" || fail "five deals in a row had no legal move"
  dealt=$(rows "$read")
  shown=$(look $home)
  read -r homex homey _ <<<"$home"
  echo "   on A: window at $home"

  moveto 2100 100 "^[0-9]+ [0-9]+ $wideb [0-9]+$"
  readat "mixed-$a-$b-onB" "$(pixels 80 "$b")"
  [ "$(rows "$read")" = "$dealt" ] || fail "on B another board:"$'\n'"$read"
  echo "   on B: window at $area, the whole board at $(pixels 80 "$b")-pixel cells"

  moveto "$homex" "$homey" "^$home$"
  [ "$(look $home)" = "$shown" ] || {
    import -window root "$shots/mixed-$a-$b-back.png"
    fail "back on A the window differs from what it was"
  }
  echo "   back on A: pixel for pixel what it was"

  moveto 2100 100 "^[0-9]+ [0-9]+ $wideb [0-9]+$"
  readat "mixed-$a-$b-onBagain" "$(pixels 80 "$b")"
  read -r _ x1 y1 x2 y2 <<<"$(grep '^move' <<<"$read")"
  step "on B a move by two clicks ($x1,$y1) ($x2,$y2)"
  before=$(look)
  xdotool mousemove "$x1" "$y1" click 1 mousemove "$x2" "$y2" click 1 mousemove 1999 1799
  settlescreen "$before" || fail "the board did not settle after the move"
  readat "mixed-$a-$b-movedonB" "$(pixels 80 "$b")"
  moved=$(rows "$read")
  [ "$moved" != "$dealt" ] || fail "the move changed nothing"

  moveto "$homex" "$homey" "^$home$"
  readat "mixed-$a-$b-movedbackonA" "$(pixels 80 "$a")"
  [ "$(rows "$read")" = "$moved" ] || fail "back on A another board:"$'\n'"$read"
  echo "   back on A: the board as the move left it"

  "$tools/xhelper" close "$wid"
  for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { kill -9 "$pid"; fail "the game did not end when closed"; }
  status=0
  wait "$pid" || status=$?
  [ "$status" = 0 ] || fail "exit status $status"
  if reports "$work/stderr" | grep .; then fail "the game reported a fault"; fi
done
echo "mixedscreens: all steps passed"
