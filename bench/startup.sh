#!/usr/bin/env bash
# Times the real game's start as a player sees it, from outside: start to the game window
# mapped, and start to its final pixels (the last change before it stays still 400 ms), both
# from the X server's own events (starttimer: MapNotify and X Damage, the final picture checked
# through a shared-memory grab), and the CPU time the game used until then; then resident
# memory once idle, and CPU over 5 idle seconds.
# Runs under its own X server (one that never resets between the runs), from a release build:
#   bench/startup.sh build/rel/game build/rel/bench
set -euo pipefail
game=$(cd "$1" && pwd) bench=$(cd "$2" && pwd)
runs=${RUNS:-9}
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/xserver.sh"
trap 'kill ${pid:-} ${xserverpid:-} 2>/dev/null || true' EXIT
startxserver
cd "$game"
# CPU time all of the game's threads have had so far, in ms: the work of its start, whatever
# else the machine is doing.
cputime() { cat /proc/"$1"/task/*/schedstat | awk '{ns += $1} END {printf "%.1f", ns / 1e6}'; }
mapped=() final=() cpu=()
for _ in $(seq "$runs"); do
  read -r _ m _ f _ _ _ drawn _ pid < <("$bench/starttimer" Quarnix 400 ./quarnix)
  [ "$drawn" -gt 0 ] || { echo "startup: the window was still blank" >&2; exit 1; }
  mapped+=("$m") final+=("$f") cpu+=("$(cputime "$pid")")
  kill "$pid"; wait "$pid" 2>/dev/null || true
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "start to mapped (ms), $runs runs: ${mapped[*]}"
echo "start to final pixels (ms): ${final[*]}"
echo "CPU of the game until then (ms): ${cpu[*]}"
echo "median: mapped $(median "${mapped[@]}") ms, final pixels $(median "${final[@]}") ms," \
  "CPU $(median "${cpu[@]}") ms"

read -r _ _ _ _ _ _ _ _ _ pid < <("$bench/starttimer" Quarnix 400 ./quarnix)
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
before=$(ticks "$pid")
sleep 5 # an idle span to measure, not a wait for the program
after=$(ticks "$pid")
rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
echo "resident once idle: $((rss / 1024)) MB ($rss kB)"
echo "CPU over 5 idle seconds: $(( (after - before) * 1000 / $(getconf CLK_TCK) )) ms"
kill "$pid"; wait "$pid" 2>/dev/null || true
