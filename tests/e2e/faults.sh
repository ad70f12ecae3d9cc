#!/usr/bin/env bash
# The real game given broken files: each must end with the fatal report (standard error and
# a message box naming the file and the problem), exit status 1, no core dump and nothing
# written. Also: a 1 GB score file starts at once, and a 100,000-character name is shown.
# Starts its own private X server.
#
#   faults.sh <game folder> <tools folder>
set -euo pipefail
game=$(cd "$1" && pwd) tools=$(cd "$2" && pwd)
root=$(mktemp -d)
chmod 755 "$root"
source "$(dirname "${BASH_SOURCE[0]}")/xserver.sh"
# Open to every local user: the unreadable-file case runs the game as another user.
startxserver -ac
trap 'kill $xserverpid 2>/dev/null || true; rm -rf "$root"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
fresh() { # a new copy of the game folder, readable by everyone
  work="$root/$1"
  cp -r "$game" "$work"
  chmod -R a+rX "$work"
}
snapshot() { (cd "$work" && find . -printf '%p %s %T@ %m\n' | sort); }
errors() { echo "$work.stderr"; }
# Waits for the fatal box (a window named Quarnix other than the game window, if one is
# given), dismisses it, and checks the status and the report.
expectfatal() {
  local pid=$1 file=$2 problem=$3 gamewindow=${4:-none} box="" status=0
  for _ in $(seq 200); do
    box=$(viewablewindows Quarnix | grep -vx "$gamewindow" | tail -1) || true
    if [ -n "$box" ] && grep -q "$file" "$(errors)" 2>/dev/null; then break; fi
    box=""
    sleep 0.1
  done
  [ -n "$box" ] || fail "no message box for $file"
  xdotool windowfocus --sync "$box" key Return || true
  for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { kill -9 "$pid"; fail "$file: the program did not end after its report"; }
  wait "$pid" || status=$?
  [ $status -eq 1 ] || fail "$file: exit status $status, not 1"
  grep -q "Quarnix: $file: .*$problem" "$(errors)" || fail "$file: report was: $(cat "$(errors)")"
}
start() { (cd "$work" && exec ${asuser:-} ./quarnix 2>"$(errors)") & pid=$!; }
# A broken picture is only found when its kind is first drawn: deal a board.
dealboard() {
  gamewindow=$(findwindow Quarnix)
  xdotool windowfocus --sync "$gamewindow" key F2
}
checkunchanged() { [ "$(snapshot)" = "$1" ] || fail "$2: files changed"; }

picturecase() { # name, how to break drugs/heroin.bmp, expected problem
  fresh "$1"
  (cd "$work/drugs" && eval "$2")
  local before; before=$(snapshot)
  start; dealboard
  expectfatal $pid "drugs/heroin.bmp" "$3" "$gamewindow"
  checkunchanged "$before" "$1"
  echo "ok: $1"
}
scorecase() { # name, how to break score.txt, expected problem
  fresh "$1"
  (cd "$work" && eval "$2")
  local before; before=$(snapshot)
  start
  expectfatal $pid "score.txt" "$3"
  checkunchanged "$before" "$1"
  echo "ok: $1"
}

picturecase missing-picture "rm heroin.bmp" "cannot be opened"
picturecase truncated-picture "head -c 300 ../blank.bmp > heroin.bmp" "cut short"
picturecase foreign-picture "convert -size 80x80 xc:red PNG:heroin.bmp" "not a readable BMP"
scorecase empty-scores ": > score.txt" "ends before record 1"
scorecase four-records "head -4 score.txt > s && mv s score.txt" "ends before record 5"
scorecase binary-scores "head -c 4096 quarnix > score.txt" "not a text file"
scorecase folder-scores "rm score.txt && mkdir score.txt" "cannot be"
if [ "$(id -u)" -eq 0 ]; then
  # Root reads any file: the unreadable case runs as an unprivileged user.
  asuser="setpriv --reuid=65534 --regid=65534 --clear-groups" \
    scorecase unreadable-scores "chmod 000 score.txt" "cannot be opened"
else
  scorecase unreadable-scores "chmod 000 score.txt" "cannot be opened"
fi

echo "-- a 1 GB score file"
fresh huge
truncate -s 1G "$work/score.txt" # the five records stay at its start
read -r ms pid < <(cd "$work" && "$tools/xhelper" timemap Quarnix ./quarnix)
echo "ok: 1 GB score.txt, window mapped after $ms ms"
kill "$pid"

echo "-- a name of 100,000 characters"
fresh longname
{ printf '"'; head -c 100000 /dev/zero | tr '\0' 'n'; printf '",5\r\n'; tail -4 "$game/score.txt"; } >"$work/score.txt"
start
w=$(findwindow Quarnix) || fail "the game window did not show"
began=$(date +%s%N)
before=$(look)
xdotool windowfocus --sync "$w" key alt+g
settlescreen "$before" || fail "the menu did not open"
menuopen=$(( ($(date +%s%N) - began) / 1000000 ))
xdotool key s
findwindow "High Scores" >/dev/null || fail "no high-score window"
echo "ok: 100,000-character name, high-score window up after $(( ($(date +%s%N) - began) / 1000000 )) ms (the menu's 400 ms of stillness after $menuopen ms included)"
kill $pid
echo "faults: all cases passed"
