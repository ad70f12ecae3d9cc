#!/usr/bin/env bash
# How the real game comes out of storms of input, measured from outside: under a private Xvfb
# with a real window manager (openbox, so that a warning takes the keyboard as on a desktop),
# stormtimer sends real X input (XTest) as fast as the X server takes it, and times from the
# last of it:
#   keys, then close    50,000 random keys (arrows, Space, Enter, F2, Tab, Escape, letters),
#                       then the close box: ms until the game has ended
#   keys, then F2       the same storm ending in F2: ms until the window's last change
#   clicks, then close  20,000 clicks at 1 kHz taking turns on two neighbouring cells
#   clicks, then F2
#   warning, then close the keys' storm with the game's one warning left up (a press two cells
#                       from a selected one), then the close box
# Before each storm but the last, the game's one warning is shown and dismissed, so the storm
# plays on the board. Each storm runs RUNS times (3 unless given), a fresh game each time; the
# keys' seeds are printed (SEED=n repeats them). Run from a release build:
#   [RUNS=n] [SEED=n] [KEYS=n] [CLICKS=n] bench/storm.sh build/rel/game build/rel/bench
set -euo pipefail
game=$(cd "$1" && pwd) bench=$(cd "$2" && pwd)
runs=${RUNS:-3} keys=${KEYS:-50000} clicks=${CLICKS:-20000}
seed=${SEED:-$((RANDOM * 32768 + RANDOM))}
echo "storm: keys chosen with seeds from $seed (SEED=$seed repeats them)"
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/xserver.sh"
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
startxserver
startopenbox || { echo "storm: openbox did not start" >&2; exit 1; }
cd "$game"

# storm <warm: 1 to dismiss the warning first> keys|clicks <close|deal> <seed>
storm() {
  local warm=$1 kind=$2 ending=$3 seed=$4 pid wid X Y cellx celly
  ./quarnix 2>/dev/null &
  pid=$!
  wid=$(findwindow Quarnix "$pid") || { echo "storm: the game window did not show" >&2; exit 1; }
  focuswindow "$wid" || { echo "storm: the game window did not take the keyboard" >&2; exit 1; }
  read -r X Y _ _ < <(windowgeometry "$wid")
  cellx=$((X + 117)) celly=$((Y + 120)) # the middle of the top left cell
  # The game's one warning: a press two cells from a selected one.
  xdotool mousemove "$cellx" "$celly" click 1 mousemove $((cellx + 160)) "$celly" click 1
  findwindow "You Messed up" "$pid" >/dev/null || { echo "storm: no warning" >&2; exit 1; }
  if [ "$warm" = 1 ]; then
    xdotool key Return
    gone "You Messed up" || { echo "storm: the warning stayed" >&2; exit 1; }
    focuswindow "$wid"
  fi
  xdotool mousemove $((cellx + 240)) $((celly + 240))
  local line args
  if [ "$kind" = keys ]; then
    args=(keys "$keys" "$seed" "$ending")
  else # the cells at row 4, columns 4 and 5
    args=(clicks "$clicks" 1000 $((cellx + 240)) $((celly + 240)) $((cellx + 320)) $((celly + 240))
      "$ending")
  fi
  # A game that does not answer within stormtimer's bound counts as the bound: 120000 ms.
  line=$("$bench/stormtimer" "$wid" "$pid" "${args[@]}") ||
    line="sent - events - closed 120000 still 120000 gamecpu -"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$line"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
report() { # <label> <field> <lines>
  local values
  values=$(awk -v f="$2" '{for (i = 1; i < NF; i++) if ($i == f) print $(i + 1)}' <<<"$3")
  echo "$1: $2 ms $(tr '\n' ' ' <<<"$values")(median $(median <<<"$values"))"
}
for kind in "keys close" "keys deal" "clicks close" "clicks deal" "warning close"; do
  set -- $kind
  lines=""
  for n in $(seq "$runs"); do
    if [ "$1" = warning ]; then
      lines+="$(storm 0 keys "$2" $((seed + n)))"$'\n'
    else
      lines+="$(storm 1 "$1" "$2" $((seed + n)))"$'\n'
    fi
  done
  lines=${lines%$'\n'}
  field=closed
  [ "$2" = deal ] && field=still
  report "$1 then $2" "$field" "$lines"
  [ "$2" = deal ] && report "$1 then $2" gamecpu "$lines"
  report "$1 then $2" sent "$lines"
done
