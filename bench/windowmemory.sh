#!/usr/bin/env bash
# Resident memory of the real game at its own size (a client area of 958 x 795) and with its
# window made as large as a 1920 x 1080, 3840 x 2160, 7680 x 4320 and a 16000 x 16000 screen,
# as maximising it there does, a board dealt, under a private X server as large as the largest
# and no window manager, which carries out every resize. For each size: what the window took
# (it grows to fill an 8K screen, and the board with it, no further), all resident memory, its
# anonymous part (the game's own: the drawing surface, pictures, Qt's heap) and its shared part
# (Qt's buffer of the window, shared with the X server), once the window has its size, its
# pixels are still and the figure has stopped moving.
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

# The largest size the window lets itself be given, from what it tells window managers.
read -r maxwide maxhigh < <(xprop -id "$w" WM_NORMAL_HINTS |
  awk '/maximum size/ {print $(NF-2), $NF}')
[ -n "$maxwide" ] || { echo "windowmemory: the window states no maximum size" >&2; exit 1; }

printf '%-14s %-14s %10s %10s %10s\n' "window asked" "window took" resident anonymous shared
for size in 958x$((795 + menu)) 1920x1080 3840x2160 7680x4320 16000x16000; do
  wide=${size%x*} tall=${size#*x}
  xdotool windowsize "$w" "$wide" "$tall"
  wide=$((wide < maxwide ? wide : maxwide)) tall=$((tall < maxhigh ? tall : maxhigh))
  for _ in $(seq 300); do
    read -r _ _ x y < <(windowgeometry "$w")
    [ "$x" = "$wide" ] && [ "$y" = "$tall" ] && break
    sleep 0.1
  done
  [ "$x" = "$wide" ] && [ "$y" = "$tall" ] ||
    { echo "windowmemory: asked $size, the window is $x x $y" >&2; exit 1; }
  settlescreen "" $board || { echo "windowmemory: the board did not settle at $size" >&2; exit 1; }
  steadyresident || echo "windowmemory: resident memory still moving at $size" >&2
  printf '%-14s %-14s %10s %10s %10s\n' "$size" "${x}x$y" "$(mb "$(kilobytes VmRSS)")" \
    "$(mb "$(kilobytes RssAnon)")" "$(mb "$(kilobytes RssShmem)")"
done
