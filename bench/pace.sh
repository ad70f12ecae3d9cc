#!/usr/bin/env bash
# How briskly moves play on screen, measured from outside on the real program: under a
# private Xvfb, reads the board off the screen and plays, through real X input, a legal move
# chosen uniformly at random among all on the board; every fourth time instead a swap that
# lines up nothing, chosen the same way, and every fourth time a legal move with a third press
# sent while it plays (a "hurry": timed from that press). Each is timed with movetimer (X Damage
# events). The choices come from a seed that is printed and may be given (SEED=n), so two
# builds play comparable moves. With a second game folder, the two builds take turns, a fresh
# game each turn, for before/after figures from interleaved runs. With MAXIMISED=1 the screen
# is 3840 x 2160 (or XSCREEN) and each game's window is made as large as the screen once dealt,
# as maximising it does, so the board is drawn grown.
#
#   [SEED=n] [MAXIMISED=1] bench/pace.sh <tools folder> <game folder> [<second game folder>]
#                                        [moves per build]
#
# <tools folder> holds boardreader, xhelper and movetimer: for example build/rel/tests with
# build/rel/bench/movetimer beside it; run from a release build:
#   cmake -S . -B build/rel -DCMAKE_BUILD_TYPE=Release && cmake --build build/rel
#   bench/pace.sh build/rel/tests build/rel/game
set -euo pipefail
tools=$(cd "$1" && pwd)
movetimer=${MOVETIMER:-$tools/../bench/movetimer}
games=("$(cd "$2" && pwd)")
[ $# -ge 3 ] && [ -d "$3" ] && games+=("$(cd "$3" && pwd)")
moves=${4:-24}
seed=${SEED:-$((RANDOM * 32768 + RANDOM))}
echo "pace: moves chosen with seed $seed (SEED=$seed repeats the choices)"
RANDOM=$seed
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/xserver.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/boardplay.sh"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "${work:-}"' EXIT
work=$(mktemp -d)
maximised=${MAXIMISED:-0}
[ "$maximised" = 1 ] && export XSCREEN=${XSCREEN:-3840x2160}
startxserver
perturn=6

# play <build index> <moves>: one game of that build, its moves' figures appended to its file.
play() {
  local b=$1 count=$2 game=${games[$1]} pid wid before board line kind client
  cp -r "$game"/. "$work/game$b"
  pictures="$work/game$b" boardx=207 boardy=266 cell=80 client="207 266 958 795"
  (cd "$work/game$b" && exec ./quarnix 2>/dev/null) &
  pid=$!
  wid=$(findwindow Quarnix)
  xdotool windowfocus --sync "$wid"
  before=$(look $client)
  xdotool key F2
  settlescreen "$before" $client
  if [ "$maximised" = 1 ]; then # no window manager here: the window takes the size asked
    client="0 0 ${screensize%x*} ${screensize#*x}"
    before=$(look $client)
    xdotool windowmove "$wid" 0 0 windowsize "$wid" ${screensize%x*} ${screensize#*x}
    settlescreen "$before" $client
    import -window root "$work/shot.png"
    findboard "$work/shot.png" 0 0 ${screensize%x*} ${screensize#*x} ||
      { echo "pace: the grown board could not be read" >&2; exit 1; }
  fi
  for n in $(seq "$count"); do
    import -window root "$work/shot.png"
    board=$("$tools/boardreader" "$work/shot.png" "$pictures" $boardx $boardy $cell) || break
    case $((n % 4)) in
      0) kind=idle list=nothing ;;
      2) kind=hurry list=legal ;;
      *) kind=move list=legal ;;
    esac
    mapfile -t choices < <(grep "^$list " <<<"$board")
    if [ ${#choices[@]} -eq 0 ]; then
      before=$(look $client); xdotool key F2; settlescreen "$before" $client; continue
    fi
    read -r _ x1 y1 x2 y2 <<<"${choices[RANDOM % ${#choices[@]}]}"
    then=()
    if [ $kind = hurry ]; then # the third press selects a cell of another legal move
      read -r _ x3 y3 _ <<<"${choices[RANDOM % ${#choices[@]}]}"
      then=(--then "$x3" "$y3")
    fi
    echo "$kind $("$movetimer" "${then[@]}" "$wid" "$pid" "$xserverpid" "$x1" "$y1" "$x2" "$y2")" \
      >>"$work/results$b"
    if [ $kind = hurry ]; then # let the third press go again
      before=$(look $client); xdotool mousemove "$x3" "$y3" click 1; settlescreen "$before" $client
    fi
  done
  kill "$pid"; wait "$pid" 2>/dev/null || true
  rm -rf "$work/game$b"
}

done=0
while [ "$done" -lt "$moves" ]; do
  for b in "${!games[@]}"; do play "$b" "$perturn"; done
  done=$((done + perturn))
done

# field <name> <kind>: the figures named, of the moves of that kind.
summary() {
  local file=$1 kind=$2 name=$3
  awk -v k="$kind" -v f="$name" '$1 == k { for (i = 2; i < NF; i += 2) if ($i == f) print $(i + 1) }' "$file" |
    sort -n | awk '{ v[NR] = $1 } END {
      if (NR == 0) { print "-"; exit }
      m = v[int((NR + 1) / 2)]; p = v[int(NR * 0.9 + 0.999)]; if (p == "") p = v[NR]
      printf "%s (p90 %s, max %s)", m, p, v[NR] }'
}
# totals <file> <kind>: over every move of that kind, the CPU (game and X server) a move and a
# present, which do not hang on how long the moves the deals gave happened to be; and the
# largest gap of each move over its median gap: the worst, and how many moves exceed 1.5.
totals() {
  awk -v k="$2" '$1 == k {
      for (i = 2; i < NF; i += 2) f[$i] = $(i + 1)
      n++; cpu += f["gamecpu"] + f["xcpu"]; presents += f["presents"]
      if (f["gapmedian"] > 0) { r = f["gapmax"] / f["gapmedian"]; if (r > worst) worst = r; if (r > 1.5) over++ }
    } END {
      if (n == 0) exit
      printf "        all %d: CPU game + X %.1f ms a move, %.3f ms a present; largest gap / median gap worst %.2f, %d over 1.5\n",
        n, cpu / n, presents ? cpu / presents : 0, worst, over }' "$1"
}
for b in "${!games[@]}"; do
  file="$work/results$b"
  echo "== ${games[$b]}: $(grep -c '^move' "$file") valid moves, $(grep -c '^idle' "$file") idle swaps, $(grep -c '^hurry' "$file") hurried moves; medians"
  for kind in move idle hurry; do
    echo "  $kind: click to still $(summary "$file" $kind still) ms; first change $(summary "$file" $kind first) ms"
    echo "        presents $(summary "$file" $kind presents); gaps median $(summary "$file" $kind gapmedian), p95 $(summary "$file" $kind gap95), max $(summary "$file" $kind gapmax) ms"
    echo "        pixels pushed $(summary "$file" $kind pixels); CPU game $(summary "$file" $kind gamecpu) ms, X server $(summary "$file" $kind xcpu) ms"
    [ $kind = move ] && totals "$file" $kind
  done
  cp "$file" "${RESULTS:-/tmp}/pace-results-$b.txt"
done
