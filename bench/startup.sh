#!/usr/bin/env bash
# Times the real game's start as a player sees it, from outside, against a bare Qt main window
# of the same size with the same menus (barewindow): start to the window mapped, and start to
# its final pixels (the last change before it stays still 400 ms), both from the X server's own
# events (starttimer: MapNotify and X Damage, the final picture checked through a shared-memory
# grab), and the CPU time the program used until then; then resident memory once idle (all of
# it, its anonymous part, what is mapped from files, and what is shared with the X server), and
# CPU over 5 idle seconds. The two take turns, so that whatever else the machine does falls on
# both alike; each table is followed by the game's figures as a multiple of the bare window's.
# Runs under its own X server (one that never resets between the runs) and no window manager,
# from a release build:
#   bench/startup.sh build/rel/game build/rel/bench
# RUNS=n starts each n times (9); IDLERUNS=n weighs each n times once idle (3).
set -euo pipefail
game=$(cd "$1" && pwd) bench=$(cd "$2" && pwd)
runs=${RUNS:-9} idleruns=${IDLERUNS:-3}
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/xserver.sh"
trap 'kill ${pid:-} ${xserverpid:-} 2>/dev/null || true; rm -rf "${runtime:-}"' EXIT
startxserver
# A session's own runtime folder, as a desktop gives one: without it Qt says so on every start.
runtime=$(mktemp -d) && export XDG_RUNTIME_DIR=$runtime
cd "$game"
names=(game bare)
titles=("Quarnix" "Quarnix bare window")
programs=(./quarnix "$bench/barewindow")

# CPU time all of a program's threads have had so far, in ms: the work of its start, whatever
# else the machine is doing.
cputime() { cat /proc/"$1"/task/*/schedstat | awk '{ns += $1} END {printf "%.1f", ns / 1e6}'; }
# The median of a list of figures separated by spaces.
median() { tr ' ' '\n' <<<"$1" | grep . | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
# Starts program i and waits until its window is still; sets m, f and pid.
start() {
  local drawn
  read -r _ m _ f _ _ _ drawn _ pid < <("$bench/starttimer" "${titles[$1]}" 400 "${programs[$1]}")
  [ "$drawn" -gt 0 ] || { echo "startup: the ${names[$1]} window was still blank" >&2; exit 1; }
}
stop() { kill "$pid"; wait "$pid" 2>/dev/null || true; pid=; }

declare -A mapped final cpu
for _ in $(seq "$runs"); do
  for i in 0 1; do
    start "$i"
    mapped[$i]+="$m " final[$i]+="$f " cpu[$i]+="$(cputime "$pid") "
    stop
  done
done
declare -A median
for i in 0 1; do
  echo "${names[$i]}: start to mapped (ms), $runs runs: ${mapped[$i]}"
  echo "${names[$i]}: start to final pixels (ms): ${final[$i]}"
  echo "${names[$i]}: CPU until then (ms): ${cpu[$i]}"
  median[$i,m]=$(median "${mapped[$i]}") median[$i,f]=$(median "${final[$i]}")
  median[$i,c]=$(median "${cpu[$i]}")
done
printf '%-26s %10s %10s %8s\n' "median (ms)" game bare "game/bare"
for k in m:mapped f:"final pixels" c:CPU; do
  printf '%-26s %10s %10s %8s\n' "${k#*:}" "${median[0,${k%%:*}]}" "${median[1,${k%%:*}]}" \
    "$(ratio "${median[0,${k%%:*}]}" "${median[1,${k%%:*}]}")"
done

kilobytes() { awk -v key="$1:" '$1 == key {print $2}' "/proc/$pid/status"; }
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
declare -A idle
for _ in $(seq "$idleruns"); do
  for i in 0 1; do
    start "$i"
    before=$(ticks)
    sleep 5 # an idle span to measure, not a wait for the program
    after=$(ticks)
    for key in VmRSS RssAnon RssFile RssShmem; do
      idle[$i,$key]+="$(kilobytes "$key") "
    done
    idle[$i,idlecpu]+="$(((after - before) * 1000 / $(getconf CLK_TCK))) "
    stop
  done
done
echo "once idle, median of $idleruns (kB):"
printf '%-26s %10s %10s %8s\n' "" game bare "game/bare"
for key in VmRSS:resident RssAnon:anonymous RssFile:"mapped from files" \
  RssShmem:"shared (window buffer)" idlecpu:"CPU over 5 idle s (ms)"; do
  g=$(median "${idle[0,${key%%:*}]}") b=$(median "${idle[1,${key%%:*}]}")
  printf '%-26s %10s %10s %8s\n' "${key#*:}" "$g" "$b" "$( ((b > 0)) && ratio "$g" "$b" || echo -)"
done
