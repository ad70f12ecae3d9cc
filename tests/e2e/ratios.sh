#!/usr/bin/env bash
# The real game at pixel ratios below 1 on a 1280 x 720 screen: at QT_SCALE_FACTOR 0.75, 0.5
# and 0.25 its window is drawn smaller as a whole. At each, the dealt board is read off the
# screen at the cell size the ratio gives (60, 40 and 20 device pixels), a move is played with
# two clicks and read again, and the window is closed: status 0, no report line, no core file,
# and a bound on the time. Starts its own private X server. Never waits a fixed
# time for the screen: it waits until it has changed and then stayed still.
#
#   ratios.sh <game folder> <tools folder> <screenshot folder>
set -euo pipefail
mkdir -p "$3"
game=$(cd "$1" && pwd) tools=$(cd "$2" && pwd) shots=$(cd "$3" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xserver.sh"
source "$here/boardplay.sh"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "${work:-}"' EXIT
work=$(mktemp -d)
cp -r "$game"/. "$work"
pictures=$work

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/stderr" ] && sed 's/^/  the game said: /' "$work/stderr" >&2
  import -window root "$shots/ratio-failed.png" 2>/dev/null || true
  exit 1
}
step() { echo "-- $*"; }
# framepixels <screenshot> <x> <y> <w> <h> <red|blue>: how many pixels of that region are the
# frames' pure red or blue, or a shade of it smoothed into the black around.
framepixels() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -format %c histogram:info:- |
    awk -v want="$6" '{ n = $1 + 0; colour = $2; gsub(/[()]/, "", colour); split(colour, c, ",")
                        if (want == "red" && c[1] > 100 && c[2] + c[3] == 0) frame += n
                        if (want == "blue" && c[3] > 100 && c[1] + c[2] == 0) frame += n }
                      END { print frame + 0 }'
}
ms() { echo $(($(date +%s%N) / 1000000)); }

XSCREEN=1280x720 startxserver
for factor in 0.75 0.5 0.25; do
  step "QT_SCALE_FACTOR=$factor"
  since=$(ms)
  # Cores allowed as far as the hard limit lets, so that a crash would leave one to find.
  (cd "$work" && ulimit -Sc "$(ulimit -Hc)" && QT_SCALE_FACTOR=$factor exec ./quarnix 2>stderr) &
  pid=$!
  wid=$(findwindow Quarnix "$pid") || fail "the game window did not show"
  focuswindow "$wid" || fail "the game window did not take the keyboard"
  window=$(windowgeometry "$wid")
  read -r x y width height <<<"$window"
  # The window's own size, smaller by the ratio, the menu bar included.
  [ "$width" -eq "$(awk -v f="$factor" 'BEGIN { printf "%d", 958 * f + 0.5 }')" ] ||
    fail "a window $width pixels wide"
  settlescreen "" $window || fail "the game window did not settle"
  cell=$(awk -v f="$factor" 'BEGIN { printf "%d", 80 * f }')
  dealt=""
  for attempt in 1 2 3 4 5; do
    before=$(look $window)
    xdotool key F2
    settlescreen "$before" $window || fail "the board did not settle after F2"
    import -window root "$shots/ratio-$factor-dealt.png"
    # The board lies below a menu bar whose height is not known here.
    dealt=$("$tools/boardreader" "$shots/ratio-$factor-dealt.png" "$pictures" "$x" "$y" \
      "$cell" $((height / 4))) || fail "a dealt cell matches no picture:"$'\n'"$dealt"
    grep -q '^move [0-9]' <<<"$dealt" && break
  done
  grep -q '^move [0-9]' <<<"$dealt" || fail "five deals in a row had no legal move"
  read -r _ boardx boardy <<<"$(grep '^client' <<<"$dealt")"
  after=$(grep -v '^client' <<<"$dealt")
  echo "   board at $boardx,$boardy, cells of $cell pixels"
  # Where the window puts them round the board (the area's first cell is a margin): the two red
  # frames cross a line from the area's left edge to the first column, and one from its top to
  # the first row; the blue frame of the score panel crosses a line through the panel.
  shot="$shots/ratio-$factor-dealt.png"
  left=$(framepixels "$shot" "$boardx" $((boardy + 4 * cell)) "$cell" 1 red)
  top=$(framepixels "$shot" $((boardx + 4 * cell)) "$boardy" 1 "$cell" red)
  panel=$(framepixels "$shot" $((boardx + 740 * cell / 80)) $((boardy + 120 * cell / 80)) \
    $((200 * cell / 80)) 1 blue)
  [ "$left" -ge 2 ] && [ "$top" -ge 2 ] && [ "$panel" -ge 2 ] ||
    fail "the frames do not show round the board ($left and $top red, $panel blue pixels)"

  read -r _ x1 y1 x2 y2 <<<"$(grep '^move' <<<"$after")"
  step "a move by two clicks ($x1,$y1) ($x2,$y2)"
  before=$(look $(boardarea))
  xdotool mousemove "$x1" "$y1" click 1 mousemove "$x2" "$y2" click 1
  settlescreen "$before" $(boardarea) || fail "the board did not settle after the move"
  moved=$(readboard "ratio-$factor-moved") || fail "a cell after the move matches no picture:"$'\n'"$moved"
  [ "$(rows "$moved")" != "$(rows "$after")" ] || fail "the move changed nothing"

  "$tools/xhelper" close "$wid"
  for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { kill -9 "$pid"; fail "the game did not end when closed"; }
  status=0
  wait "$pid" || status=$?
  took=$(($(ms) - since))
  [ "$status" = 0 ] || fail "exit status $status"
  if reports "$work/stderr" | grep .; then fail "the game reported a fault"; fi
  [ -z "$(find "$work" -name 'core*')" ] || fail "a core file was left"
  [ "$took" -lt 30000 ] || fail "took $took ms"
  echo "   closed with status 0 after $took ms"
done
echo "ratios: all steps passed"
