#!/usr/bin/env bash
# The real game started in hostile surroundings: standard streams closed or read by nobody, too
# few descriptors, too little memory, an address space limited too far to start in (and limits
# it starts and plays in), a platform that cannot be loaded, a Wayland socket with nothing
# behind it, scale factors that are no ratio and tiny or huge ones that are; then its screen
# changed under it by RANDR (the only
# output switched off at start and on again, the screen made smaller and larger) and its window
# resized far past its bound. Each case runs in a fresh copy of the game folder and checks the
# exit status, the report line, whether the report's box showed, that no core file was left and
# no file changed, and a bound on the time.
# Starts its own private X server.
#
#   environment.sh <game folder> <tools folder>
set -euo pipefail
game=$(cd "$1" && pwd) tools=$(cd "$2" && pwd)
source "$(dirname "${BASH_SOURCE[0]}")/xserver.sh"
trap 'kill ${pid:-} ${xserverpid:-} 2>/dev/null || true; rm -rf "${root:-}"' EXIT
root=$(mktemp -d)
startxserver

fail() { echo "FAIL: $*" >&2; exit 1; }
ms() { echo $(($(date +%s%N) / 1000000)); }
fresh() { # a new copy of the game folder
  work="$root/$1"
  cp -r "$game" "$work"
}
snapshot() { (cd "$work" && find . -printf '%p %s %T@ %m\n' | sort); }
errors() { echo "$work.stderr"; }
# Waits until the program has ended, 30 s at most; sets `status`.
ended() {
  for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { kill -9 "$pid"; fail "$1: the program did not end"; }
  status=0
  wait "$pid" || status=$?
}
# The report's box: a window named Quarnix other than the game window, shown and given the
# keyboard. Waits up to 30 s.
findbox() {
  local box
  for _ in $(seq 300); do
    box=$(viewablewindows Quarnix | grep -vx "${gamewindow:-none}" | tail -1) || true
    [ -n "$box" ] && { echo "$box"; return 0; }
    sleep 0.1
  done
  return 1
}

# The lowest descriptor number the game has free: with its limit lowered to that, it has none.
lowestfree() {
  local n=0
  while [ -e "/proc/$pid/fd/$n" ]; do n=$((n + 1)); done
  echo "$n"
}

# How each case starts the game, in its folder, in the background: sets `pid`. Cores are allowed
# as far as the hard limit lets, so that an abort would leave one to find.
launch() { # launch <one of the ways to start below> [its arguments]...
  (cd "$work" && ulimit -Sc "$(ulimit -Hc)" && "$@") &
  pid=$!
}
# The ways to start the game, each run in the case's folder. `plain`: standard error to a file.
plain() { exec ./quarnix 2>"$work.stderr"; }
withlimit() { ulimit -n "$1" && plain; } # withlimit <descriptors>
withenv() { export "$1" && plain; }      # withenv <NAME=value>
# With one malloc arena and the address space limited to `startroom` (see below).
withonearena() { export MALLOC_ARENA_MAX=1 && plain; }
withstartroom() { ulimit -v "$startroom" && withonearena; }
withaddressspace() { ulimit -v "$1" && plain; } # withaddressspace <KiB>
# The Wayland platform, WAYLAND_DISPLAY naming a socket that nothing listens on any more.
withdeadwayland() {
  mkdir -p -m 700 "$root/run"
  python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$root/run/wayland-dead"
  export XDG_RUNTIME_DIR="$root/run" WAYLAND_DISPLAY=wayland-dead QT_QPA_PLATFORM=wayland
  plain
}
# Standard error a pipe whose reader has gone: the write end alone is handed on; and no
# XDG_RUNTIME_DIR.
goneerror() {
  mkfifo "$root/pipe"
  exec {both}<>"$root/pipe" {writer}>"$root/pipe"
  exec {both}<&-
  rm "$root/pipe"
  exec env -u XDG_RUNTIME_DIR ./quarnix 2>&"$writer"
}
closederror() { exec ./quarnix 2>&-; }
closedstreams() { exec ./quarnix <&- >&- 2>&-; }

# What each case does once the game is started: nothing, or the limit lowered while the Game
# menu is open and then View High Scores chosen. Every picture is read before the game window
# shows; what the game still opens as it runs is the score file, for the high-score window.
trigger_none() { :; }
trigger_nodescriptors() {
  gamewindow=$(findwindow Quarnix "$pid") || fail "$1: the game window did not show"
  focuswindow "$gamewindow" || fail "$1: the game window did not take the keyboard"
  "$tools/xhelper" popup 10000 xdotool key alt+g || fail "$1: the Game menu did not open"
  local menu limit
  menu=$(viewablewindows Quarnix "$pid" | grep -vx "$gamewindow" | tail -1) || true
  limit=$(lowestfree)
  prlimit --pid "$pid" --nofile="$limit:$limit"
  xdotool key s
  # The menu carries the game's name too: the box is looked for once it has closed.
  for _ in $(seq 100); do
    xwininfo -id "${menu:-none}" 2>/dev/null | grep -q IsViewable || return 0
    sleep 0.1
  done
  fail "$1: the Game menu did not close"
}
# How each case breaks its folder.
prepare_none() { :; }
prepare_missing() { rm drugs/heroin.bmp; }
prepare_large() { # eight valid pictures of 2048 x 2048
  convert -size 2048x2048 xc:'#808040' BMP3:blank.bmp
  for p in drugs/*.bmp; do cp blank.bmp "$p"; done
}

# case # folder # how it starts (a way above and its arguments) # trigger # status # report line
# (extended regex; - for none to see) # box shown
cases=(
  "stderr read by nobody, no XDG_RUNTIME_DIR, picture missing # missing # goneerror # none # 1 # - # yes"
  "stderr closed, picture missing # missing # closederror # none # 1 # - # yes"
  "all three standard streams closed, picture missing # missing # closedstreams # none # 1 # - # yes"
  "ulimit -n 8 # none # withlimit 8 # none # 1 # ^Quarnix: too few file descriptors: the limit is 8, Quarnix needs at least [0-9]+$ # no"
  "ulimit -n 9, picture missing # missing # withlimit 9 # none # 1 # ^Quarnix: too few file descriptors: the limit is 9, Quarnix needs at least [0-9]+$ # no"
  "descriptors used up while playing # none # plain # nodescriptors # 1 # ^Quarnix: too few file descriptors: the limit is [0-9]+, Quarnix needs at least [0-9]+$ # yes"
  "memory used up by eight 2048 x 2048 pictures # large # withstartroom # none # 1 # ^Quarnix: not enough memory to (load [a-z0-9@/]+.bmp \(2048 × 2048\)|go on)$ # yes"
  "QT_QPA_PLATFORM=bogus with a display # none # withenv QT_QPA_PLATFORM=bogus # none # 1 # ^Quarnix: the platform \"bogus\" cannot be loaded: .*\"bogus\".*$ # no"
  "QT_QPA_PLATFORM=wayland, WAYLAND_DISPLAY a socket with nothing behind it # none # withdeadwayland # none # 1 # ^Quarnix: no Wayland display could be opened at /.*/run/wayland-dead \(Connection refused\): is WAYLAND_DISPLAY set to a running one\?$ # no"
  "ulimit -v 90000: too little address space to start Qt # none # withaddressspace 90000 # none # 1 # ^Quarnix: not enough memory to (start a thread|load the platform \"xcb\")$ # no"
  "QT_SCALE_FACTOR=0 # none # withenv QT_SCALE_FACTOR=0 # none # 1 # ^Quarnix: QT_SCALE_FACTOR=0 gives a pixel ratio of 0: it must be a finite number above 0$ # no"
  "QT_SCALE_FACTOR=nan # none # withenv QT_SCALE_FACTOR=nan # none # 1 # ^Quarnix: QT_SCALE_FACTOR=nan gives a pixel ratio of nan: .*$ # no"
  "QT_SCALE_FACTOR=-1 # none # withenv QT_SCALE_FACTOR=-1 # none # 1 # ^Quarnix: QT_SCALE_FACTOR=-1 gives a pixel ratio of -1: .*$ # no"
  "QT_SCALE_FACTOR=inf # none # withenv QT_SCALE_FACTOR=inf # none # 1 # ^Quarnix: QT_SCALE_FACTOR=inf gives a pixel ratio of inf: .*$ # no"
  "QT_SCALE_FACTOR=-inf # none # withenv QT_SCALE_FACTOR=-inf # none # 1 # ^Quarnix: QT_SCALE_FACTOR=-inf gives a pixel ratio of -inf: .*$ # no"
  "QT_SCALE_FACTOR=0.1 # none # withenv QT_SCALE_FACTOR=0.1 # none # 1 # ^Quarnix: QT_SCALE_FACTOR=0.1 gives a pixel ratio of 0.1: below 0.125 a tile would be too small to see$ # no"
  "QT_FONT_DPI=10000 # none # withenv QT_FONT_DPI=10000 # none # 1 # ^Quarnix: the screen \".*\" leaves room for tiles [0-9] device pixels? wide only .*$ # yes"
)

# Under AddressSanitizer the runtime keeps descriptors and vast address space of its own, so a
# game starved of descriptors while it plays, or of address space from its start, tells of the
# sanitizer, not of the game: those two cases run in the plain build only.
sanitized=no
grep -q -a AddressSanitizer "$game/quarnix" && sanitized=yes
# The address space a game with its own pictures has once its window shows, and 40 MB more:
# room for a start, not for eight pictures of 16 MB each. With one malloc arena, so that what
# the game has is what it uses: the arenas glibc would set aside for each thread are address
# space that nothing needs, and that a game under a limit from its start does without.
startroom=0
if [ $sanitized = no ]; then
  fresh startroom
  launch withonearena
  findwindow Quarnix "$pid" >/dev/null || fail "the game window did not show to be measured"
  startroom=$(($(awk '/VmSize/ {print $2}' "/proc/$pid/status") + 40 * 1024))
  kill "$pid"
  wait "$pid" || true
fi
for entry in "${cases[@]}"; do
  IFS='#' read -r name prepare how trigger expected line box <<<"${entry// # /#}"
  [[ $box =~ ^(yes|no)$ ]] || fail "$name: the table says '$box' for the box"
  if [ $sanitized = yes ] && [[ $trigger == nodescriptors || $how == withstartroom || $how == withaddressspace* ]]; then
    echo "skipped under AddressSanitizer: $name"
    continue
  fi
  fresh "case-$(echo "$name" | tr -c 'a-zA-Z0-9\n' '-')"
  (cd "$work" && "prepare_$prepare")
  before=$(snapshot)
  : >"$(errors)"
  gamewindow=none
  since=$(ms)
  read -ra start <<<"$how"
  launch "${start[@]}"
  "trigger_$trigger" "$name"
  # Without a box the game must end by itself: a box nobody answers would keep it running.
  if [ "$box" = yes ]; then
    found=$(findbox) || fail "$name: no box"
    focuswindow "$found" || fail "$name: the box did not take the keyboard"
    xdotool key Return
  fi
  ended "$name"
  took=$(($(ms) - since))
  [ "$status" = "$expected" ] || fail "$name: exit status $status, not $expected; stderr: $(cat "$(errors)")"
  if [ "$line" != - ]; then
    grep -Eq "$line" "$(errors)" || fail "$name: the report was: $(cat "$(errors)")"
    [ "$(reports "$(errors)" | grep -c .)" = 1 ] || fail "$name: not one report line: $(cat "$(errors)")"
  fi
  [ -z "$(find "$work" -name 'core*')" ] || fail "$name: a core file was left"
  [ "$(snapshot)" = "$before" ] || fail "$name: files changed"
  [ "$took" -lt 60000 ] || fail "$name: took $took ms"
  echo "ok: $name: status $status, box $box, $took ms${line:+, $(reports "$(errors)" | grep . || echo 'no line to see')}"
done

# Address space limited as far as the game has started and played in before (150000 KiB, the
# lowest, with some room to spare): it starts, takes a command and ends when its window is
# closed, with no word of a thread it could not start. Not under AddressSanitizer, whose shadow
# memory alone is far beyond such a limit.
for limit in 150000 250000; do
  [ $sanitized = yes ] && { echo "skipped under AddressSanitizer: ulimit -v $limit"; continue; }
  fresh "addressspace-$limit"
  before=$(snapshot)
  since=$(ms)
  launch withaddressspace "$limit"
  w=$(findwindow Quarnix "$pid") || fail "ulimit -v $limit: the game window did not show; stderr: $(cat "$(errors)")"
  focuswindow "$w" || fail "ulimit -v $limit: the game window did not take the keyboard"
  screen=$(look)
  xdotool key F2
  settlescreen "$screen" || fail "ulimit -v $limit: the game did not deal a new board; stderr: $(cat "$(errors)")"
  "$tools/xhelper" close "$w"
  ended "ulimit -v $limit"
  took=$(($(ms) - since))
  [ "$status" = 0 ] || fail "ulimit -v $limit: exit status $status; stderr: $(cat "$(errors)")"
  if reports "$(errors)" | grep . || grep 'Thread creation' "$(errors)"; then
    fail "ulimit -v $limit: $(cat "$(errors)")"
  fi
  [ -z "$(find "$work" -name 'core*')" ] || fail "ulimit -v $limit: a core file was left"
  [ "$(snapshot)" = "$before" ] || fail "ulimit -v $limit: files changed"
  [ "$took" -lt 60000 ] || fail "ulimit -v $limit: took $took ms"
  echo "ok: ulimit -v $limit: dealt on F2, closed with status 0, $took ms"
done

# Tiny and huge valid ratios: the window shows whole on the screen.
for factor in 0.25 4; do
  fresh "ratio-$factor"
  launch withenv "QT_SCALE_FACTOR=$factor"
  w=$(findwindow Quarnix "$pid") || fail "QT_SCALE_FACTOR=$factor: the game window did not show"
  read -r x y width height < <(windowgeometry "$w")
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le "${screensize%x*}" ] &&
    [ $((y + height)) -le "${screensize#*x}" ] ||
    fail "QT_SCALE_FACTOR=$factor: window at $x,$y ${width}x$height"
  "$tools/xhelper" close "$w"
  ended "QT_SCALE_FACTOR=$factor"
  [ "$status" = 0 ] || fail "QT_SCALE_FACTOR=$factor: exit status $status"
  echo "ok: QT_SCALE_FACTOR=$factor: window at $x,$y ${width}x$height, closed with status 0"
done

# The client area (below the menu bar) of the game window: x y width height, as the X server has
# it, once it is what `expected` says (a pattern over those four), 30 s at most.
clientarea() {
  local w=$1 expected=$2 area
  for _ in $(seq 300); do
    area=$(windowgeometry "$w")
    [[ $area =~ $expected ]] && { echo "$area"; return 0; }
    sleep 0.1
  done
  echo "$area"
  return 1
}
inside() { # x y width height inside the screen of `xrandr` size w h
  local x y width height
  read -r x y width height <<<"$1"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le "$2" ] && [ $((y + height)) -le "$3" ]
}

echo "-- the only output switched off at start, then on again"
output=$(xrandr | awk '/ connected/ {print $1; exit}')
fullmode=$(xrandr | awk '/\*/ {print $1; exit}')
# The server (startxserver's, which never resets) turns the output off but reports a failed
# screen resize after it; whether it is off is checked on the next line.
xrandr --output "$output" --off 2>/dev/null || true
xrandr | grep -q "^$output connected [0-9]" && fail "the output stayed on"
fresh randr
launch plain
w=$(findwindow Quarnix "$pid") || fail "no game window with the output off"
xrandr --output "$output" --auto
area=$(clientarea "$w" "^207 [0-9]+ 958 [0-9]+$") || fail "the window did not keep its size once the output came on: $area"
inside "$area" "${screensize%x*}" "${screensize#*x}" || fail "the window is not on the screen: $area"
echo "ok: output off at start, then on: window at $area"

echo "-- the screen made smaller, then larger again"
xrandr --newmode small 63.50 1024 1072 1176 1328 768 771 775 798 -hsync +vsync
xrandr --addmode "$output" small
xrandr --output "$output" --mode small
area=$(clientarea "$w" "^[0-9]+ [0-9]+ [0-9]+ [0-9]+$")
for _ in $(seq 300); do inside "$area" 1024 768 && break; sleep 0.1; area=$(windowgeometry "$w"); done
inside "$area" 1024 768 || fail "the window did not fit the smaller screen: $area"
echo "ok: 1024 x 768: window at $area"
xrandr --output "$output" --mode "$fullmode"
area=$(clientarea "$w" "^[0-9]+ [0-9]+ 958 [0-9]+$") || fail "the window did not grow back: $area"
inside "$area" "${screensize%x*}" "${screensize#*x}" || fail "the window is not on the screen: $area"
echo "ok: back to $fullmode: window at $area"

echo "-- the window resized to 16000 x 16000 with no window manager to refuse it"
xdotool windowsize "$w" 16000 16000
area=$(clientarea "$w" "^[0-9]+ [0-9]+ 7680 4[0-9]{3}$") || fail "the window took more than its bound: $area"
echo "ok: 16000 x 16000 asked: window at $area"
"$tools/xhelper" close "$w"
ended randr
[ "$status" = 0 ] || fail "after the screen changes: exit status $status"
[ -z "$(find "$work" -name 'core*')" ] || fail "screen changes: a core file was left"
echo "environment: all cases passed"
