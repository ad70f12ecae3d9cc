#!/usr/bin/env bash
# Times the real game: start to the game window being mapped (median of several runs, from the
# X MapNotify event), resident memory once idle, and CPU used over 5 idle seconds.
# Run inside an X server, from a release build that has the tests' tools (xhelper), e.g.:
#   xvfb-run -a bench/startup.sh build/rel/game build/rel/tests
set -euo pipefail
game=$(cd "$1" && pwd) tools=$(cd "$2" && pwd)
runs=${RUNS:-9}
cd "$game"
times=()
for _ in $(seq "$runs"); do
  read -r ms pid < <("$tools/xhelper" timemap Quarnix ./quarnix)
  times+=("$ms")
  sleep 0.3
  kill "$pid"; wait "$pid" 2>/dev/null || true
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
echo "map time (ms), $runs runs: ${times[*]}"
echo "median map time: $median ms"

read -r _ pid < <("$tools/xhelper" timemap Quarnix ./quarnix)
sleep 2
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
before=$(ticks "$pid")
sleep 5
after=$(ticks "$pid")
rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
echo "resident once idle: $((rss / 1024)) MB ($rss kB)"
echo "CPU over 5 idle seconds: $(( (after - before) * 1000 / $(getconf CLK_TCK) )) ms"
kill "$pid"; wait "$pid" 2>/dev/null || true
