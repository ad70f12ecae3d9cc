#!/usr/bin/env bash
# Where the game's resident memory goes, beside a bare Qt main window of its size with its
# menus (barewindow): each started under its own X server with no window manager, as
# startup.sh starts them, left idle 5 s, then its /proc/PID/smaps summed by part: the heap, the
# other anonymous memory (malloc's arenas and large blocks, Qt's pictures), the threads'
# stacks, the program itself, each shared library, fonts and font caches, locale data, and the
# window's buffer shared with the X server. Resident kB, largest difference first.
#   bench/memoryparts.sh build/rel/game build/rel/bench
set -euo pipefail
game=$(cd "$1" && pwd) bench=$(cd "$2" && pwd)
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/xserver.sh"
trap 'kill ${pid:-} ${xserverpid:-} 2>/dev/null || true; rm -rf "${runtime:-}" "${parts:-}"' EXIT
startxserver
runtime=$(mktemp -d) && export XDG_RUNTIME_DIR=$runtime
parts=$(mktemp -d)
cd "$game"

# Resident kB by part, one "part<TAB>kB" line each, of the process `pid`.
byparts() {
  awk '
    /^[0-9a-f]+-[0-9a-f]+ / {
      path = $6
      for (i = 7; i <= NF; i++) path = path " " $i
      if (path == "[heap]") part = "heap"
      else if (path == "[stack]") part = "main stack"
      else if (path == "") part = "other anonymous"
      else if (path ~ /^\/(memfd:|SYSV)/) part = "window buffer (shared with the X server)"
      else if (path ~ /\/fonts\/|\/fontconfig\//) part = "fonts and font caches"
      else if (path ~ /\/locale\//) part = "locale data"
      else if (path ~ /\.so[.0-9]*$/) { n = split(path, p, "/"); part = p[n] }
      else if (path ~ /^\[/) part = path
      else { n = split(path, p, "/"); part = p[n] }
      next
    }
    /^Rss:/ { rss[part] += $2 }
    END { for (k in rss) if (rss[k] > 0) printf "%s\t%d\n", k, rss[k] }
  ' "/proc/$pid/smaps"
  # The threads' stacks are anonymous memory above; here only how many threads there are.
  awk '/^Threads:/ {printf "threads (a count, not kB)\t%d\n", $2}' "/proc/$pid/status"
}

for which in game bare; do
  if [ "$which" = game ]; then title=Quarnix program=./quarnix; else
    title="Quarnix bare window" program=$bench/barewindow
  fi
  read -r _ _ _ _ _ _ _ _ _ pid < <("$bench/starttimer" "$title" 400 "$program")
  sleep 5 # an idle span, as startup.sh weighs it, not a wait for the program
  byparts >"$parts/$which"
  awk '/^VmRSS:/ {printf "total resident\t%d\n", $2}' "/proc/$pid/status" >>"$parts/$which"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
done
printf '%-44s %8s %8s %8s\n' "part (resident kB)" game bare difference
awk -F '\t' '
  FNR == NR { g[$1] = $2; seen[$1] = 1; next }
  { b[$1] = $2; seen[$1] = 1 }
  END {
    for (k in seen) {
      d = g[k] - b[k]
      printf "%d\t%-44s %8d %8d %8d\n", (d < 0 ? -d : d), k, g[k], b[k], d
    }
  }' "$parts/game" "$parts/bare" | sort -t "$(printf '\t')" -k1,1nr | cut -f2-
