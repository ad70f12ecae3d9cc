#!/usr/bin/env bash
# The real game heard through a real sound server: a private PulseAudio whose null sink is
# recorded (pulse.sh) while real X input plays, under a private Xvfb. Every wait is bounded and
# polls: the checks that nothing is heard wait for the server to have played a further second.
#
#   move     a legal move from a real deal: its sounds in order (the select, the swap, each
#            round's clear), the first round's clear heard within 50 ms of its outlines on the
#            screen (X Damage: the first change beyond the swapped cells)
#   pan      a tile selected in column 1 heard louder on the left, one in column 8 louder on
#            the right
#   off      M switches sound off: a move and a deal are silent, and still so after a restart;
#            M again brings it back
#   killed   the server killed in the middle of a move: the game plays on and deals, says so in
#            one line, and ends with status 0
#   stuck    a server that takes the connection and never answers: moves keep their pace, one
#            line, and the game ends at once when asked
#
#   sound.sh <game folder> <tools folder> <screenshot folder>
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
game=$(cd "$1" && pwd) tools=$(cd "$2" && pwd) shots=$3
mkdir -p "$shots"
source "$here/xserver.sh"
source "$here/boardplay.sh"
source "$here/pulse.sh"
work=$(mktemp -d)
trap 'pulsecleanup; kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
ms() { echo $(($(date +%s%N) / 1000000)); }
startxserver
startpulse # its private folders hold the player's settings too, kept across restarts

# start <case>: the game running in a fresh copy of its folder, its window given the keyboard;
# sets pid, wid, winx, winy, boardx, boardy, cell and pictures.
start() {
  rm -rf "$work/game"
  cp -r "$game" "$work/game"
  (cd "$work/game" && exec ./quarnix 2>"$work/stderr") &
  pid=$!
  wid=$(findwindow Quarnix "$pid") || fail "$1: the game window did not show"
  focuswindow "$wid" || fail "$1: the game window did not take the keyboard"
  read -r winx winy _ height < <(windowgeometry "$wid")
  pictures="$work/game" cell=80 boardx=$winx boardy=$((winy + height - 795))
}
# ended <case>: asked to close, the game ends with status 0 within 10 s.
ended() {
  local since status=0
  since=$(ms)
  "$tools/xhelper" close "$wid"
  for _ in $(seq 1000); do kill -0 "$pid" 2>/dev/null || break; sleep 0.01; done
  kill -0 "$pid" 2>/dev/null && { kill -9 "$pid"; fail "$1: the game did not end in 10 s"; }
  wait "$pid" || status=$?
  [ $status -eq 0 ] || fail "$1: exit status $status; standard error: $(cat "$work/stderr")"
  echo "ok: $1: ended $(($(ms) - since)) ms after the close request"
}
# The sounds heard so far in the recording under way (or done): soundonsets.py's lines. The
# swap's sound ends just before the swap has slid, when the first round's may begin: sounds
# apart by 5 ms are two.
heard() { python3 "$here/soundonsets.py" --gap 5 "${1:-$recordwav}"; }
# Polls until the recording holds at least <count> sounds, 10 s at most.
hearcount() {
  for _ in $(seq 200); do
    [ "$(heard "$recordwav" 2>/dev/null | wc -l)" -ge "$1" ] && return 0
    sleep 0.05
  done
  return 1
}
# The sound player loaded and its sounds ready: Left at the board's left edge bumps, until a
# bump is heard (30 s at most). The cursor stays shown; the next click hides it.
waitforsound() {
  startrecording "$work/ready.wav"
  xdotool key Left
  for _ in $(seq 150); do
    xdotool key Left
    hearcount 1 2>/dev/null && break
  done
  stoprecording >/dev/null
  [ "$(heard "$work/ready.wav" | wc -l)" -ge 1 ] || fail "$1: no sound heard in 30 s"
}
# The window-relative rectangle of the cells whose centres are on the screen at (x1, y1) and
# (x2, y2), with room for their outlines and for the 16-pixel squares the game sends changes
# in: x y right bottom.
cellsbox() {
  local left=$(($1 < $3 ? $1 : $3)) top=$(($2 < $4 ? $2 : $4))
  local right=$(($1 > $3 ? $1 : $3)) bottom=$(($2 > $4 ? $2 : $4)) room=$((40 + 3 + 16))
  echo $((left - room - winx)) $((top - room - winy)) $((right + room - winx)) \
    $((bottom + room - winy))
}

# dealtmove <case>: F2 deals, the board is read off the screen, and its first legal move is
# put in x1 y1 x2 y2 (the two cells' centres on the screen).
dealtmove() {
  xdotool key F2
  settlescreen "" $(boardarea) || fail "$1: the board did not settle after F2"
  after=$(readboard "sound-$1") || fail "$1: the dealt board did not read"
  read -r _ x1 y1 x2 y2 < <(grep '^legal ' <<<"$after" | head -1) || fail "$1: no legal move"
}

echo "== move"
start move
waitforsound move
dealtmove move
startrecording "$work/move.wav"
"$tools/damagelog" "$wid" 6000 >"$work/damage" &
damagepid=$!
for _ in $(seq 100); do grep -q ready "$work/damage" && break; sleep 0.05; done
xdotool mousemove "$x1" "$y1" click 1
hearcount 1 || fail "move: the select was not heard"
pressed=$(monotonicns)
screen=$(look $(boardarea))
xdotool mousemove "$x2" "$y2" click 1
settlescreen "$screen" $(boardarea) || fail "move: the move did not settle"
hearcount 3 || fail "move: fewer than three sounds heard: $(heard "$recordwav")"
stoprecording >/dev/null
wait "$damagepid" || true
mapfile -t sounds < <(heard "$work/move.wav")
printf '   heard: %s\n' "${sounds[@]}"
read -r select _ _ _ selectpitch <<<"${sounds[0]}"
read -r swap _ _ _ _ <<<"${sounds[1]}"
read -r clear _ _ _ _ <<<"${sounds[2]}"
clickms=$(recordingms "$pressed")
awk -v s="$selectpitch" 'BEGIN { exit !(s > 1000) }' ||
  fail "move: the first sound is not the select's high click: ${sounds[0]}"
awk -v s="$select" -v c="$clickms" -v w="$swap" -v r="$clear" \
  'BEGIN { exit !(s < c && w >= c && r > w + 50) }' ||
  fail "move: not select, then the swap as the second press, then a clear: ${sounds[*]} (second press at $clickms ms)"
# The swap is heard as it starts to show: the first change on the screen after the press.
swapshown=$(awk -v p="$pressed" '$1 ~ /^[0-9]+$/ && $1 > p { print $1; exit }' "$work/damage")
[ -n "$swapshown" ] || fail "move: no change on the screen after the second press"
swapshownms=$(recordingms "$swapshown")
awk -v o="$swapshownms" -v w="$swap" 'BEGIN { d = w - o; exit !(d > -50 && d < 50) }' ||
  fail "move: the swap heard at $swap ms, its first frame shown at $swapshownms ms"
# The first change on the screen beyond the swapped cells: the first round's outlines.
read -r bx by br bb < <(cellsbox "$x1" "$y1" "$x2" "$y2")
outlines=$(awk -v p="$pressed" -v bx="$bx" -v by="$by" -v br="$br" -v bb="$bb" \
  '$1 ~ /^[0-9]+$/ && $1 > p && ($2 < bx || $3 < by || $2 + $4 > br || $3 + $5 > bb) \
   { print $1; exit }' "$work/damage")
[ -n "$outlines" ] || fail "move: no change beyond the swapped cells on the screen"
outlinesms=$(recordingms "$outlines")
awk -v o="$outlinesms" -v r="$clear" 'BEGIN { d = r - o; exit !(d > -50 && d < 50) }' ||
  fail "move: the first clear heard at $clear ms, its outlines shown at $outlinesms ms"
echo "ok: move: select, swap $(awk -v w="$swap" -v c="$clickms" 'BEGIN { printf "%.0f", w - c }') ms after its press and $(awk -v w="$swap" -v o="$swapshownms" 'BEGIN { printf "%.0f", w - o }') ms from its first frame on the screen, the first clear $(awk -v o="$outlinesms" -v r="$clear" 'BEGIN { printf "%.0f", r - o }') ms from its outlines on the screen; ${#sounds[@]} sounds"

echo "== pan"
# A cell's centre on the screen, row 4.
cellx() { echo $((boardx + $1 * cell + cell / 2)); }
celly=$((boardy + 4 * cell + cell / 2))
for column in 1 8; do
  startrecording "$work/pan$column.wav"
  xdotool mousemove "$(cellx "$column")" "$celly" click 1
  hearcount 1 || fail "pan: nothing heard for column $column"
  stoprecording >/dev/null
  xdotool key Escape
  read -r _ _ left right _ < <(heard "$work/pan$column.wav")
  if [ "$column" = 1 ]; then
    awk -v l="$left" -v r="$right" 'BEGIN { exit !(l > 2 * r) }' ||
      fail "pan: column 1 not heard on the left: left $left, right $right"
  else
    awk -v l="$left" -v r="$right" 'BEGIN { exit !(r > 2 * l) }' ||
      fail "pan: column 8 not heard on the right: left $left, right $right"
  fi
  echo "ok: pan: column $column heard left $left, right $right"
done

echo "== off"
# Milliseconds of sound the server has played into the recording under way so far.
recordedms() { echo $((($(stat -c %s "$recordwav") - 44) / (48000 * 4 / 1000))); }
# Nothing heard after <what>, recorded into <wav>: the recording is let run on until the server
# has played a further second after it, ten times what any sound takes to come.
silent() {
  local upto
  startrecording "$work/$1.wav"
  shift
  "$@"
  upto=$(($(recordedms) + 1000))
  for _ in $(seq 300); do [ "$(recordedms)" -ge "$upto" ] && break; sleep 0.05; done
  stoprecording >/dev/null
  [ -z "$(heard "$recordwav")" ] || fail "off: heard: $(heard "$recordwav")"
}
somepresses() {
  xdotool mousemove "$(cellx 3)" "$celly" click 1 key Escape key F2
  settlescreen "" $(boardarea) || fail "off: the board did not settle"
}
xdotool key m
silent off somepresses
ended "off"
start "off, restarted"
for _ in $(seq 300); do grep -q quarnixsound "/proc/$pid/maps" && break; sleep 0.1; done
grep -q quarnixsound "/proc/$pid/maps" || fail "off: the sound player was not loaded"
silent restarted somepresses
xdotool key m
waitforsound "on again"
echo "ok: off: silent, still after a restart, and heard again after M"
ended "on again"

echo "== killed"
start killed
waitforsound killed
dealtmove killed
xdotool mousemove "$x1" "$y1" click 1 mousemove "$x2" "$y2" click 1
killpulse
screen=$(look $(boardarea))
xdotool key F2
settlescreen "$screen" $(boardarea) || fail "killed: F2 dealt nothing after the server went"
readboard sound-killed-dealt >/dev/null || fail "killed: the new deal did not read whole"
for _ in $(seq 100); do grep -q '^Quarnix: no sound' "$work/stderr" && break; sleep 0.1; done
[ "$(grep -c '^Quarnix: no sound' "$work/stderr")" = 1 ] ||
  fail "killed: not one line on standard error: $(cat "$work/stderr")"
[ "$(reports "$work/stderr" | grep -cv '^Quarnix: no sound')" = 0 ] ||
  fail "killed: $(cat "$work/stderr")"
ended killed
echo "ok: killed: played on and dealt; said: $(grep '^Quarnix:' "$work/stderr")"

echo "== stuck"
startstuckpulse
start stuck
for step in 1 2 3; do
  screen=$(look $(boardarea))
  since=$(ms)
  xdotool key F2
  settlescreen "$screen" $(boardarea) || fail "stuck: F2 dealt nothing"
  took=$(($(ms) - since - 400))
  [ "$took" -lt 2000 ] || fail "stuck: the deal took $took ms"
  after=$(readboard "sound-stuck-$step") || fail "stuck: the board did not read"
  read -r _ x1 y1 x2 y2 < <(grep '^legal ' <<<"$after" | head -1) || continue
  screen=$(look $(boardarea))
  since=$(ms)
  xdotool mousemove "$x1" "$y1" click 1 mousemove "$x2" "$y2" click 1
  settlescreen "$screen" $(boardarea) || fail "stuck: the move did not settle"
  took=$(($(ms) - since - 400))
  [ "$took" -lt 3000 ] || fail "stuck: a move took $took ms to settle"
  echo "   stuck: a deal and a move, the move still after $took ms"
done
for _ in $(seq 200); do grep -q '^Quarnix: no sound' "$work/stderr" && break; sleep 0.1; done
[ "$(grep -c '^Quarnix: no sound' "$work/stderr")" = 1 ] ||
  fail "stuck: not one line on standard error: $(cat "$work/stderr")"
ended stuck
echo "ok: stuck: kept its pace; said: $(grep '^Quarnix:' "$work/stderr")"
echo "sound: all cases passed"
