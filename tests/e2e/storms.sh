#!/usr/bin/env bash
# The real game under storms of real X input (XTest, as fast as the X server takes it), under a
# real window manager (openbox), in a fresh copy of its folder. Each storm must leave the game
# answering: a close request ends it with status 0 at once, or F2 deals a whole board that reads
# off the screen; no hang (every wait is bounded), no core dump, no file changed. Prints how
# long each answer took; the storm benchmark (bench/storm.sh) measures them at full size.
#
#   keys      random keys (arrows, Space, Enter, F2, Tab, Escape, letters)
#   clicks    clicks at 1 kHz taking turns on two neighbouring cells
#   warning   the keys' storm with the game's one warning left up, then the close box; and
#             the close box with the warning up and no storm to dismiss it
#
#   storms.sh <game folder> <tools folder> <screenshot folder>
set -euo pipefail
game=$(cd "$1" && pwd) tools=$(cd "$2" && pwd) shots=$3
mkdir -p "$shots"
source "$(dirname "${BASH_SOURCE[0]}")/xserver.sh"
source "$(dirname "${BASH_SOURCE[0]}")/boardplay.sh"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "${work:-}"' EXIT
work=$(mktemp -d)
keys=${STORMKEYS:-20000} clicks=${STORMCLICKS:-3000}
startxserver
startopenbox || { echo "FAIL: openbox did not start" >&2; exit 1; }

fail() { echo "FAIL: $*" >&2; exit 1; }
ms() { echo $(( $(date +%s%N) / 1000000 )); }
snapshot() { (cd "$work/game" && find . -printf '%p %s %T@ %m\n' | sort); }

# start: a fresh game, its window given the keyboard; sets pid, wid, cellx and celly (the
# middle of the top left cell), boardx, boardy and cell, and the folder's snapshot.
start() {
  rm -rf "$work/game"
  cp -r "$game" "$work/game"
  before=$(snapshot)
  (cd "$work/game" && exec ./quarnix 2>"$work/stderr") &
  pid=$!
  wid=$(findwindow Quarnix "$pid") || fail "$1: the game window did not show"
  focuswindow "$wid" || fail "$1: the game window did not take the keyboard"
  local x y
  read -r x y _ _ < <(windowgeometry "$wid")
  cellx=$((x + 117)) celly=$((y + 120))
  pictures="$work/game" cell=80 boardx=$((cellx - 117)) boardy=$((celly - 120))
  boardy=$((boardy + $(menubarheight)))
}
# The menu bar's height: the client area starts below it, where the board's frame begins.
menubarheight() { echo $(( $(xwininfo -id "$wid" | awk '/^ *Height:/ {print $NF}') - 795 )); }
# The game's one warning, shown (a press two cells from a selected one); dismissed unless kept.
warning() {
  xdotool mousemove "$cellx" "$celly" click 1 mousemove $((cellx + 160)) "$celly" click 1
  findwindow "You Messed up" "$pid" >/dev/null || fail "$1: no warning"
  [ "${2:-}" = keep ] && return 0
  xdotool key Return
  gone "You Messed up" || fail "$1: the warning stayed"
  focuswindow "$wid" || fail "$1: the game window did not take the keyboard back"
  xdotool mousemove $((cellx + 240)) $((celly + 240))
}
# ended <case>: the game, asked to close, ends with status 0 within 30 s; nothing changed.
ended() {
  local since status=0
  since=$(ms)
  "$tools/xhelper" close "$wid"
  for _ in $(seq 3000); do kill -0 "$pid" 2>/dev/null || break; sleep 0.01; done
  kill -0 "$pid" 2>/dev/null && { kill -9 "$pid"; fail "$1: the game did not end in 30 s"; }
  wait "$pid" || status=$?
  [ $status -eq 0 ] || fail "$1: exit status $status; standard error: $(cat "$work/stderr")"
  [ "$(snapshot)" = "$before" ] || fail "$1: the game's folder changed"
  echo "ok: $1: ended $(( $(ms) - since )) ms after the close request"
}
# The game's CPU time so far, in ns: it stops growing once the game has handled all it was sent.
cputime() { cat /proc/"$pid"/task/*/schedstat 2>/dev/null | awk '{ns += $1} END {print ns}'; }
# Waits, 60 s at most, until the game has used no CPU for 300 ms: a slow build (the sanitizers')
# may still be working through the storm, showing nothing new meanwhile.
idle() {
  local last now
  last=$(cputime)
  for _ in $(seq 200); do
    sleep 0.3
    now=$(cputime)
    [ "$now" = "$last" ] && return 0
    last=$now
  done
  fail "$1: the game was still busy 60 s after the storm"
}
# dealt <case>: after a storm ending in F2, the screen settles within 60 s on a whole board.
dealt() {
  local since
  since=$(ms)
  idle "$1"
  "$tools/xhelper" settle $(boardarea) 400 60000 >/dev/null || fail "$1: the board never settled"
  after=$(readboard "storm-$1") || fail "$1: the board after F2 does not read:"$'\n'"$after"
  echo "ok: $1: the game idle and a whole board shown $(( $(ms) - since - 400 )) ms after F2"
}

start keys
warning keys
"$tools/xhelper" storm keys "$keys" 1
ended "$keys keys, then the close box"

start keys-f2
warning keys-f2
"$tools/xhelper" storm keys "$keys" 2 f2
dealt "$keys keys ending in F2"
ended "$keys keys ending in F2"

start clicks
warning clicks
"$tools/xhelper" storm clicks "$clicks" 1000 $((cellx + 240)) $((celly + 240)) \
  $((cellx + 320)) $((celly + 240)) f2
dealt "$clicks clicks at 1 kHz, then F2"
ended "$clicks clicks at 1 kHz"

start warning
warning warning keep
"$tools/xhelper" storm keys "$keys" 3
ended "$keys keys with the warning up, then the close box"

# Qt drops a close request for a window a modal message blocks: the close box must still end it.
start blocked
warning blocked keep
ended "the close box with the warning up and nothing else"
