#!/usr/bin/env bash
# The real game given broken or hostile files and surroundings: each must end with the fatal
# report (standard error and a message box naming the file and the problem), exit status 1,
# no core dump and nothing written; each prints how soon the report came and the game's peak
# memory. A file the game can do without (its icon, in its folder or its icon theme, and a
# larger version of a picture) costs only itself: the game plays on, naming it once. Also: a 1 GB score file and a 1 GB picture file whose starts are whole start at
# once, five names of a megabyte are shown and let go of at once, no display ends calmly, and
# windows chosen during a move open one at a time. Starts its own private X server. Every
# window is looked for among those of the game just started, and is given the keyboard before
# a key is sent to it.
#
#   faults.sh <game folder> <tools folder>
set -euo pipefail
game=$(cd "$1" && pwd) tools=$(cd "$2" && pwd)
source "$(dirname "${BASH_SOURCE[0]}")/xserver.sh"
trap 'kill ${gamepid:-} ${xserverpid:-} 2>/dev/null || true; rm -rf "${root:-}"' EXIT
root=$(mktemp -d) gamepid=""
chmod 755 "$root"
# Open to every local user: the unreadable-file case runs the game as another user.
startxserver -ac

fail() { echo "FAIL: $*" >&2; echo "   game $gamepid: $(ps -o stat=,comm= -p "$gamepid" 2>/dev/null); windows named Quarnix: $(seen)" >&2; exit 1; }
# The windows named Quarnix, each with the process it says it belongs to: what a failure saw.
seen() {
  local w
  for w in $(viewablewindows Quarnix); do
    echo -n "$w ($(xprop -id "$w" _NET_WM_PID 2>/dev/null | awk '{print $NF}')) "
  done
}
fresh() { # a new copy of the game folder, readable by everyone
  work="$root/$1"
  cp -r "$game" "$work"
  chmod -R a+rX "$work"
}
snapshot() { (cd "$work" && find . -printf '%p %s %T@ %m\n' | sort); }
errors() { echo "$work.stderr"; }
ms() { echo $(( $(date +%s%N) / 1000000 )); }
# Waits for the fatal box (a window named Quarnix other than the game window, if one is
# given), dismisses it, and checks the status and the report. Sets `reported` to the
# milliseconds from `since` (the start, or the command that led to the report) to the box.
expectfatal() {
  local pid=$1 file=$2 problem=$3 gamewindow=${4:-none} box="" status=0
  for _ in $(seq 400); do
    box=$(viewablewindows Quarnix "$gamepid" | grep -vx "$gamewindow" | tail -1) || true
    if [ -n "$box" ] && grep -q "$file" "$(errors)" 2>/dev/null; then break; fi
    box=""
    sleep 0.05
  done
  [ -n "$box" ] || fail "no message box for $file; standard error: $(cat "$(errors)")"
  reported=$(( $(ms) - since ))
  focuswindow "$box" || fail "the box for $file did not take the keyboard"
  xdotool key Return
  for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { kill -9 "$gamepid" "$pid"; fail "$file: the program did not end after its report"; }
  wait "$pid" || status=$?
  [ $status -eq 1 ] || fail "$file: exit status $status, not 1"
  grep -q "Quarnix: $file: .*$problem" "$(errors)" || fail "$file: report was: $(cat "$(errors)")"
}
# The game under /usr/bin/time, which keeps its peak resident memory: `pid` is time's, and
# `gamepid` the game's own, which its windows carry.
start() {
  local err; err=$(errors) # not in the subshell, whose short-lived children would look like time's
  since=$(ms)
  (cd "$work" && exec /usr/bin/time -f %M -o "$work.time" ${asuser:-} ./quarnix 2>"$err") &
  pid=$!
  gamepid=""
  for _ in $(seq 200); do
    gamepid=$(pgrep -x -P "$pid" quarnix) && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
}
# Ends the game itself: ending time alone would leave it running, its window still up.
stop() {
  kill "$gamepid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
peak() { echo "$(( $(tail -1 "$work.time") / 1024 )) MB"; }
openmenu() { "$tools/xhelper" popup 10000 xdotool key "$1" || fail "the $1 menu did not open"; }
checkunchanged() { [ "$(snapshot)" = "$1" ] || fail "$2: files changed"; }

# Each case breaks its copy of the game with a function of its own, run in the folder of the
# file it breaks: breakpicture_<case> in drugs/, breakscores_<case> in the game folder. Every
# picture and its larger versions are read before the game window shows, so a broken one is
# reported at the start, as the score file is.
picturecase() { # case, expected problem[, the file named in the report]
  fresh "picture-$1"
  (cd "$work/drugs" && "breakpicture_$1")
  local before; before=$(snapshot)
  start
  expectfatal $pid "${3:-drugs/heroin.bmp}" "$2"
  checkunchanged "$before" "$1"
  echo "ok: $1: reported $reported ms after the start, peak $(peak)"
}
scorecase() { # case, expected problem
  fresh "scores-$1"
  (cd "$work" && "breakscores_$1")
  local before; before=$(snapshot)
  start
  expectfatal $pid "score.txt" "$2"
  checkunchanged "$before" "$1"
  echo "ok: $1: reported $reported ms after the start, peak $(peak)"
}
# A run-length picture of 64 bytes that declares 5792 x 5792 pixels.
bomb() {
  perl -e 'print pack("a2 V V V V l l v v V V l l V V", "BM", 64, 0, 54, 40, 5792, 5792, 1, 8,
                      1, 10, 0, 0, 0, 0), "\0\1", "\0" x 8'
}

breakpicture_missing() { rm heroin.bmp; }
breakpicture_truncated() { head -c 300 ../blank.bmp >heroin.bmp; }
breakpicture_foreign() { convert -size 80x80 xc:red PNG:heroin.bmp; }
breakpicture_fifo() { rm heroin.bmp && mkfifo heroin.bmp; }
breakpicture_zero() { rm heroin.bmp && ln -s /dev/zero heroin.bmp; }
breakpicture_random() { rm heroin.bmp && ln -s /dev/urandom heroin.bmp; }
breakpicture_1GB-of-zeros() { rm heroin.bmp && truncate -s 1G heroin.bmp; }
breakpicture_bombs() { for p in *.bmp; do bomb >"$p"; done; }
breakscores_empty() { : >score.txt; }
breakscores_four-records() { head -4 score.txt >s && mv s score.txt; }
breakscores_binary() { head -c 4096 quarnix >score.txt; }
breakscores_folder() { rm score.txt && mkdir score.txt; }
breakscores_fifo() { rm score.txt && mkfifo score.txt; }
breakscores_endless-line() { head -c 200000000 /dev/zero | tr '\0' a >score.txt; }
breakscores_unreadable() { chmod 000 score.txt; }

picturecase missing "cannot be opened"
picturecase truncated "cut short"
picturecase foreign "not a readable BMP"
scorecase empty "ends before record 1"
scorecase four-records "ends before record 5"
scorecase binary "not a text file"
scorecase folder "is not a regular file"
scorecase fifo "is not a regular file"
scorecase endless-line "longer than"
picturecase fifo "is not a regular file"
picturecase zero "is not a regular file"
picturecase random "is not a regular file"
picturecase 1GB-of-zeros "does not start with a BMP header"
picturecase bombs "is too large: it declares 5792 x 5792" "drugs/[a-z0-9]*.bmp"
if [ "$(id -u)" -eq 0 ]; then
  # Root reads any file: the unreadable case runs as an unprivileged user.
  asuser="setpriv --reuid=65534 --regid=65534 --clear-groups" scorecase unreadable "cannot be opened"
else
  scorecase unreadable "cannot be opened"
fi

# Each case breaks what the game can do without, with a function of its own run in the game
# folder, and starts it with the setting it names ("@" stands for the case's folder, and a
# dot): the game must deal a new board on F2, end with status 0 when its window is closed, and
# write one line, which names the file and its problem.
spare_truncated-larger-version() { head -c 300 drugs/heroin@2x.bmp >h && mv h drugs/heroin@2x.bmp; }
spare_garbage-larger-version() { head -c 30000 /dev/urandom >drugs/pot@2x.bmp; }
spare_fifo-larger-version() { rm drugs/lsd@2x.bmp && mkfifo drugs/lsd@2x.bmp; }
spare_folder-larger-version() { rm drugs/2cb@3x.bmp && mkdir drugs/2cb@3x.bmp; }
spare_fifo-icon() { rm quarnix.png && mkfifo quarnix.png; }
spare_folder-icon() { rm quarnix.png && mkdir quarnix.png; }
# An icon theme whose 256-pixel icon of the game is a named pipe, at $1 below the case's folder.
themewithpipe() {
  local theme="$work.$1/icons/hicolor"
  mkdir -p "$theme/256x256/apps"
  printf '[Icon Theme]\nName=Hicolor\nDirectories=256x256/apps\n\n[256x256/apps]\nSize=256\nContext=Applications\nType=Threshold\n' >"$theme/index.theme"
  mkfifo "$theme/256x256/apps/org.quarnix.Quarnix.png"
}
spare_fifo-in-XDG_DATA_DIRS() { themewithpipe share; }
spare_fifo-in-HOME() { themewithpipe home/.local/share; }
echo "-- files the game can do without"
for entry in \
  "truncated-larger-version # drugs/heroin@2x.bmp: is not a readable BMP picture # QT_SCALE_FACTOR=2" \
  "truncated-larger-version # drugs/heroin@2x.bmp: is not a readable BMP picture # QT_SCALE_FACTOR=1" \
  "garbage-larger-version # drugs/pot@2x.bmp: is not a readable BMP picture # QT_SCALE_FACTOR=1.5" \
  "fifo-larger-version # drugs/lsd@2x.bmp: is not a regular file # QT_SCALE_FACTOR=2" \
  "folder-larger-version # drugs/2cb@3x.bmp: is not a regular file: it is a folder # QT_SCALE_FACTOR=3" \
  "fifo-icon # quarnix.png: is not a regular file # QT_SCALE_FACTOR=1" \
  "folder-icon # quarnix.png: is not a regular file: it is a folder # QT_SCALE_FACTOR=1" \
  "fifo-in-XDG_DATA_DIRS # /icons/hicolor/256x256/apps/org.quarnix.Quarnix.png: is not a regular file # XDG_DATA_DIRS=@share:/usr/local/share:/usr/share" \
  "fifo-in-HOME # /icons/hicolor/256x256/apps/org.quarnix.Quarnix.png: is not a regular file # HOME=@home"; do
  IFS='#' read -r name said setting <<<"${entry// # /#}"
  spares=$(( ${spares:-0} + 1 ))
  fresh "spare-$spares-$name"
  (cd "$work" && "spare_$name")
  before=$(snapshot)
  setting=${setting//@/$work.}
  export "$setting"
  start
  unset "${setting%%=*}"
  w=$(findwindow Quarnix "$gamepid") || fail "$name: the game window did not show; stderr: $(cat "$(errors)")"
  focuswindow "$w" || fail "$name: the game window did not take the keyboard"
  screen=$(look)
  xdotool key F2
  settlescreen "$screen" || fail "$name: the game did not deal a new board"
  "$tools/xhelper" close "$w"
  for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { kill -9 "$gamepid" "$pid"; fail "$name: the program did not end"; }
  status=0
  wait "$pid" || status=$?
  took=$(( $(ms) - since ))
  [ $status -eq 0 ] || fail "$name: exit status $status; stderr: $(cat "$(errors)")"
  [ "$(reports "$(errors)" | grep -c .)" = 1 ] && reports "$(errors)" | grep -q "^Quarnix: .*$said" ||
    fail "$name: the line was not one naming the file: $(cat "$(errors)")"
  [ -z "$(find "$work" -name 'core*')" ] || fail "$name: a core file was left"
  checkunchanged "$before" "$name"
  [ "$took" -lt 60000 ] || fail "$name: took $took ms"
  echo "ok: $name, $setting: played on, closed with status 0 after $took ms; $(reports "$(errors)")"
done

echo "-- score.txt turned into a named pipe while the game runs"
fresh later-fifo
start
w=$(findwindow Quarnix "$gamepid") || fail "the game window did not show"
rm "$work/score.txt" && mkfifo "$work/score.txt"
before=$(snapshot)
focuswindow "$w" || fail "the game window did not take the keyboard"
openmenu alt+g
since=$(ms)
xdotool key s
expectfatal $pid score.txt "is not a regular file" "$w"
checkunchanged "$before" later-fifo
echo "ok: later-fifo: reported $reported ms after View High Scores, peak $(peak)"

echo "-- no display"
fresh nodisplay
for display in none :4321; do
  status=0
  (cd "$work" && if [ $display = none ]; then exec env -u DISPLAY -u WAYLAND_DISPLAY ./quarnix
  else DISPLAY=$display exec ./quarnix; fi) 2>"$(errors)" || status=$?
  [ $status -eq 1 ] || fail "no display ($display): status $status, not 1"
  [ "$(grep -c '^Quarnix: no display could be opened' "$(errors)")" = 1 ] ||
    fail "no display ($display): standard error was: $(cat "$(errors)")"
  [ -z "$(find "$work" -name 'core*')" ] || fail "no display ($display): a core file was left"
  echo "ok: no display ($display): $(reports "$(errors)")"
done

echo "-- High Scores chosen during a long move"
fresh onewindow
start
w=$(findwindow Quarnix "$gamepid") || fail "the game window did not show"
client="207 266 958 795"
focuswindow "$w" || fail "the game window did not take the keyboard"
before=$(look $client)
xdotool key F2
settlescreen "$before" $client || fail "the board did not settle after F2"
import -window root "$root/onewindow.png"
move=$("$tools/boardreader" "$root/onewindow.png" "$work" 207 266 | grep '^last') ||
  fail "the dealt board could not be read"
[ "$move" != "last none" ] || { move=""; echo "   (the dealt board has no move: skipped)"; }
if [ -n "$move" ]; then
  read -r _ x1 y1 x2 y2 <<<"$move"
  xdotool mousemove "$x1" "$y1" click 1 mousemove "$x2" "$y2" click 1
  # The menu's command hurries the move to its end and shows its window in the game's place.
  openmenu alt+g
  xdotool key s
  scores=$(findwindow "High Scores" "$gamepid") || fail "the high-score window did not show"
  gone Quarnix || fail "the game window stayed visible"
  [ -z "$(viewablewindows Form1)" ] || fail "the About window opened as well"
  before=$(look $client)
  focuswindow "$scores" || fail "the high-score window did not take the keyboard"
  xdotool key Return
  findwindow Quarnix "$gamepid" >/dev/null || fail "Return to game did not bring the game back"
  settlescreen "$before" $client || fail "the game window did not settle"
  import -window root "$root/onewindow-back.png"
  "$tools/boardreader" "$root/onewindow-back.png" "$work" 207 266 >/dev/null ||
    fail "the board was not settled on the return"
  [ -z "$(viewablewindows Form1)" ] || fail "the About window opened after the return"
  echo "ok: one window at a time, the move played to its end"
fi
stop

echo "-- a 1 GB picture file whose start is a whole picture"
fresh padded-picture
truncate -s 1G "$work/drugs/heroin.bmp"
start
w=$(findwindow Quarnix "$gamepid") || fail "the game window did not show"
focuswindow "$w" || fail "the game window did not take the keyboard"
before=$(look $client)
since=$(ms)
xdotool key F2
settlescreen "$before" $client || fail "the board did not settle after F2"
if grep -v XDG_RUNTIME_DIR "$(errors)" | grep -v '^Quarnix: no sound: no sound server' | grep -q .; then fail "padded picture: $(cat "$(errors)")"; fi
kill -0 "$gamepid" || fail "the game ended with a padded picture"
echo "ok: 1 GB picture with a whole picture at its start: dealt and still after $(( $(ms) - since )) ms, resident $(( $(awk '/VmHWM/ {print $2}' "/proc/$gamepid/status") / 1024 )) MB at most"
stop

echo "-- a 1 GB score file"
fresh huge
truncate -s 1G "$work/score.txt" # the five records stay at its start
read -r ms gamepid < <(cd "$work" && "$tools/xhelper" timemap Quarnix ./quarnix)
echo "ok: 1 GB score.txt, window mapped after $ms ms"
kill "$gamepid"

echo "-- five names of a megabyte each"
fresh longnames
name=$(head -c 1048574 /dev/zero | tr '\0' n) # a field of a megabyte, quotes and all
for score in 5 4 3 2 1; do printf '"%s",%d\r\n' "$name" "$score"; done >"$work/score.txt"
start
w=$(findwindow Quarnix "$gamepid") || fail "the game window did not show"
focuswindow "$w" || fail "the game window did not take the keyboard"
began=$(ms)
openmenu alt+g
xdotool key s
scores=$(findwindow "High Scores" "$gamepid") || fail "no high-score window"
settlescreen "" || fail "the high-score window did not settle"
shown=$(( $(ms) - began ))
focuswindow "$scores" || fail "the high-score window did not take the keyboard"
began=$(ms)
xdotool key Return
findwindow Quarnix "$gamepid" >/dev/null || fail "Return did not bring the game back"
echo "ok: five names of 1 MiB, high-score window still $shown ms after opening the menu, game back $(( $(ms) - began )) ms after Return"
stop
echo "faults: all cases passed"
