#!/usr/bin/env bash
# Resident memory of the real game with its client area at 958 x 795, 3840 x 2160, 7680 x 4320
# and 16000 x 16000, a board dealt, under a private X server as large as the largest. For each
# size: all resident memory, its anonymous part (the game's own: the drawing surface, pictures,
# Qt's heap) and its shared part (Qt's backing store, shared with the X server), once the
# window has its size, its pixels are still and the figure has stopped moving.
#   bench/windowmemory.sh build/rel/game build/rel/tests
set -euo pipefail
game=$(cd "$1" && pwd) tools=$(cd "$2" && pwd)
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/xserver.sh"
trap 'kill ${pid:-} ${xserverpid:-} 2>/dev/null || true' EXIT
XSCREEN=16000x16000 startxserver
cd "$game"
./quarnix 2>/dev/null &
pid=$!
w=$(findwindow Quarnix "$pid") || { echo "windowmemory: no game window" >&2; exit 1; }
focuswindow "$w" || { echo "windowmemory: the window did not take the keyboard" >&2; exit 1; }
board="207 266 958 795"
before=$(look $board)
xdotool key F2
settlescreen "$before" $board || { echo "windowmemory: the deal did not settle" >&2; exit 1; }
read -r _ _ _ high < <(windowgeometry "$w")
menu=$((high - 795)) # the window holds the menu bar above the client area

kilobytes() { awk -v key="$1:" '$1 == key {print $2}' "/proc/$pid/status"; }
# Waits until resident memory has stayed the same for ten samples in a row, 20 s at most.
steadyresident() {
  local last=-1 same=0 now
  for _ in $(seq 200); do
    now=$(kilobytes VmRSS)
    if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0; fi
    [ $same -ge 10 ] && return 0
    last=$now
    sleep 0.1 # a sampling interval, not a wait for the program
  done
  return 1
}
mb() { echo "$(($1 / 1024)) MB"; }

printf '%-14s %10s %10s %10s\n' "client area" resident anonymous shared
for size in 958x795 3840x2160 7680x4320 16000x16000; do
  wide=${size%x*} tall=${size#*x}
  xdotool windowsize "$w" "$wide" $((tall + menu))
  for _ in $(seq 300); do
    read -r _ _ x y < <(windowgeometry "$w")
    [ "$x" = "$wide" ] && [ "$y" = $((tall + menu)) ] && break
    sleep 0.1
  done
  [ "$x" = "$wide" ] || { echo "windowmemory: the window did not take $size" >&2; exit 1; }
  settlescreen "" $board || { echo "windowmemory: the board did not settle at $size" >&2; exit 1; }
  steadyresident || echo "windowmemory: resident memory still moving at $size" >&2
  printf '%-14s %10s %10s %10s\n' "$size" "$(mb "$(kilobytes VmRSS)")" \
    "$(mb "$(kilobytes RssAnon)")" "$(mb "$(kilobytes RssShmem)")"
done
