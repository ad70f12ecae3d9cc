#!/usr/bin/env bash
# How soon a press is heard: from a real X press (XTest, the time the X server took it) to the
# onset of the sound it makes, recorded from a private PulseAudio server's null sink, for two
# peer games installed from Debian and for Quarnix:
#   kdiamond  the second click of a legal move, which clears diamonds (its one sound in play)
#   gweled    a click on a gem, which selects it (its click sound)
#   quarnix   a first click on a cell of the board, which selects it
# Each runs under its own private Xvfb (no window manager) and its own private PulseAudio
# server, with private HOME and config. Cells and moves are chosen at random from a seed that
# is printed (SEED=n repeats them). Between two presses the program is let go quiet and its
# screen still; a press followed by no sound within SOUNDBOUND ms (2000) counts as unheard, and
# a program that stays silent for its first 3 presses is reported as "no sound heard" (a build
# without sound). A reference row gives paplay's own figure: from the start of a fresh paplay
# process to its sound heard. Each row also gives the median length of the sounds heard, which
# tells a sound played whole from one cut short.
#
#   [SEED=n] [PROGRAMS="kdiamond gweled quarnix"] [REWINDS=1]
#     bench/soundlatency.sh <game folder> [presses]
#
# The sink does not rewind (see tests/e2e/pulse.sh): what it mixes is recorded whole, and a new
# stream starts at its next 5 ms block. REWINDS=1 gives it PulseAudio's default rewinds, for a
# player that stops its stream before the stream has played (the recording then misses up to
# the first 5 ms of each new stream).
#
# <game folder> is a built game (build/rel/game); presstimer, xhelper and boardreader are
# taken from beside it (build/rel/bench, build/rel/tests), or from PRESSTIMER=<file> and
# XHELPER=<file> (boardreader beside xhelper):
#   cmake -S . -B build/rel -DCMAKE_BUILD_TYPE=Release && cmake --build build/rel
#   bench/soundlatency.sh build/rel/game 20
# KDiamond, gweled and the sound KDiamond plays (oxygen-sounds) are installed with apt-get when
# missing (as root; otherwise the command to run is printed).
#
# Alignment of the two clocks. The press time is CLOCK_MONOTONIC, read by presstimer right
# after a round trip that shows the X server has taken the press. The recording's sample 0 is
# placed on CLOCK_MONOTONIC by pulserecord.py: the least, over all its reads, of the time a
# read returned less the duration of the frames before it (the null sink hands its monitor
# each 5 ms block as it mixes it, a little ahead of playing it). That placing is calibrated in
# each run: pulseclick.py plays 5 bursts through a low-latency stream, each at a time the
# server states (written at t with the stream's reported latency L still queued before it, it
# plays at t + L); the median of (heard - stated), some -3 to -5 ms and steady to 0.1 ms within
# a run, is the pipeline's own offset: printed, and subtracted from every figure of that run.
# The figures are thus from "the X server took the press" to "the server plays the sound's
# first sample at -50 dBFS or louder", to about a millisecond (a sound that fades in counts
# from where it reaches that level). paplay's row is corrected the same way; it is a client's
# own start-up, subtracted from nothing.
set -euo pipefail
[ $# -ge 1 ] || { sed -n '2,/^# missing/p' "$0" >&2; exit 2; }
game=$(cd "$1" && pwd)
presses=${2:-20}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
e2e=$root/tests/e2e
build=$(cd "$game/.." && pwd)
presstimer=${PRESSTIMER:-$build/bench/presstimer}
tools=$(cd "$(dirname "${XHELPER:-$build/tests/xhelper}")" && pwd)
programs=${PROGRAMS:-kdiamond gweled quarnix}
bound=${SOUNDBOUND:-2000}
pulserewinds=${REWINDS:-0}
seed=${SEED:-$((RANDOM * 32768 + RANDOM))}
for tool in "$presstimer" "$tools/xhelper" "$tools/boardreader"; do
  [ -x "$tool" ] || { echo "soundlatency: $tool is missing; build it first (see the header)" >&2; exit 2; }
done
source "$e2e/xserver.sh"
source "$e2e/pulse.sh"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
  echo "soundlatency: $*" >&2
  if [ -s "${pulsedir:-}/server.log" ]; then
    echo "soundlatency: the sound server's last words:" >&2
    grep -v 'D-Bus\|cookie' "$pulsedir/server.log" | tail -n 15 >&2
  fi
  exit 1
}
onsets() { python3 "$e2e/soundonsets.py" "$@"; }
calc() { awk "BEGIN { printf \"%.2f\", $1 }"; }

# The peers, and what the listening needs; apt-get update only when a package is not known.
need=(kdiamond gweled oxygen-sounds pulseaudio pulseaudio-utils sox dbus xdotool imagemagick)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  [ "$(id -u)" -eq 0 ] || fail "missing packages; as root: apt-get install -y ${missing[*]}"
  echo "soundlatency: installing ${missing[*]}"
  if ! apt-cache show "${missing[@]}" >/dev/null 2>&1; then apt-get update -qq; fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" \
    >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt-get install failed"; }
fi

echo "soundlatency: seed $seed (SEED=$seed repeats the choices), $presses presses per program"

# ms of audio the recording holds so far.
recordedms() { echo $((($(stat -c %s "$recordwav") - 44) / 192)); }
# heardafter <ms>: the first sound starting at or after that point of the recording, once it
# has ended (its length is known only then); "none" once the recording holds <bound> ms past
# that point with no sound.
heardafter() {
  local from=$1 line limit recorded
  limit=$(calc "$from + $bound")
  for _ in $(seq $(((bound + 30000) / 50))); do
    recorded=$(recordedms)
    # Onsets 5 ms early still count: the recording's placing is good to a few ms.
    line=$(onsets --from "$(calc "$from - 50")" "$recordwav" |
      awk -v f="$from" '$1 >= f - 5 { print; exit }')
    if [ -n "$line" ]; then
      # Ended: the recording read holds more than soundonsets' 30 ms gap after it.
      awk -v r="$recorded" -v on="${line%% *}" -v d="$(cut -d' ' -f2 <<<"$line")" \
        'BEGIN { exit !(r > on + d + 40) }' && { echo "$line"; return 0; }
    elif awk -v r="$recorded" -v l="$limit" 'BEGIN { exit !(r > l) }'; then
      echo none
      return 0
    fi
    sleep 0.05
  done
  fail "the recording stopped growing, or a sound never ended"
}
# quiet: until the last 300 ms of the recording hold no sound; 30 s at most.
quiet() {
  local now
  for _ in $(seq 600); do
    now=$(recordedms)
    [ "$now" -gt 300 ] && [ -z "$(onsets --from $((now - 300)) "$recordwav")" ] && return 0
    sleep 0.05
  done
  fail "$name kept sounding for 30 s"
}
# still <x> <y> <w> <h>: until that part of the screen has not changed for 400 ms.
still() { settlescreen "" "$@" || fail "$name's window did not settle"; }

# timedpress <x> <y> [<x> <y>]: presses the points; the last press is timed. Appends
# "<press ns> <heard line or none>" to the program's results, and says whether it was heard.
timedpress() {
  local at line
  at=$("$presstimer" "$@")
  line=$(heardafter "$(recordingms "$at")")
  echo "$at $line" >>"$work/$name.presses"
  [ "$line" != none ]
}
# untimedpress <x> <y>: a press whose sound, if any, is waited out.
untimedpress() {
  local at
  at=$("$presstimer" "$@")
  heardafter "$(recordingms "$at")" >/dev/null
}
# A program that stays silent for its first 3 presses makes no sound to time.
silent() {
  [ "$(wc -l <"$work/$name.presses")" -eq 3 ] && ! grep -qv ' none$' "$work/$name.presses"
}

# calibrate: bursts at times the server states, heard in the recording: prints the median of
# (heard - stated) in ms.
calibrate() {
  local stated from last heard
  stated=$(python3 "$e2e/pulseclick.py" 5 150) || fail "pulseclick could not play"
  from=$(recordingms "$(head -n 1 <<<"$stated")")
  last=$(recordingms "$(tail -n 1 <<<"$stated")")
  for _ in $(seq 600); do
    awk -v r="$(recordedms)" -v l="$last" 'BEGIN { exit !(r > l + 200) }' && break
    sleep 0.05
  done
  heard=$(onsets --from "$(calc "$from - 50")" "$recordwav")
  [ "$(wc -l <<<"$heard")" -eq 5 ] || fail "calibration: 5 bursts played, heard: $heard"
  paste <(awk '{ print $1 }' <<<"$heard") <(while read -r t; do recordingms "$t"; done <<<"$stated") |
    awk '{ printf "%.3f\n", $1 - $2 }' | sort -n | sed -n 3p
}

# The X server, the sound server and the recording of one program, ended with the subshell.
setup() {
  startxserver
  startpulse
  startrecording "$work/$name.wav"
  calibrate >"$work/$name.offset"
  : >"$work/$name.presses"
}

reference() {
  local at
  sox -n -r 48000 -c 2 -b 16 "$work/click.wav" synth 0.03 sine 1000 vol 0.5
  for _ in $(seq 5); do
    quiet
    at=$(python3 -c 'import subprocess, sys, time
t = time.monotonic_ns()
subprocess.run(["paplay", sys.argv[1]], check=True)
print(t)' "$work/click.wav")
    echo "$at $(heardafter "$(recordingms "$at")")" >>"$work/$name.presses"
  done
}

kdiamond() {
  local wid x y pid drs move
  printf '[Preferences]\nUntimed=true\n' >"$XDG_CONFIG_HOME/kdiamondrc"
  # A session bus of its own, which ends with it.
  dbus-run-session -- /usr/games/kdiamond >"$work/kdiamond.log" 2>&1 &
  drs=$!
  wid=$(findwindow KDiamond) || fail "KDiamond's window did not show"
  pid=$(pgrep -P "$drs" -x kdiamond) || fail "no kdiamond process"
  echo "$pid" >"$work/pid"
  xdotool windowmove "$wid" 0 0 windowsize "$wid" 700 800
  still 0 0 700 800
  for _ in $(seq "$presses"); do
    quiet
    import -window root -depth 8 "$work/shot.ppm"
    mapfile -t moves < <(python3 "$root/bench/peerboard.py" kdiamond "$work/shot.ppm" 0 0) ||
      { cp "$work/shot.ppm" /tmp/soundlatency-kdiamond.ppm; fail "KDiamond's board could not be read (/tmp/soundlatency-kdiamond.ppm)"; }
    [ ${#moves[@]} -gt 0 ] || fail "KDiamond's board has no legal move"
    read -r _ x y x2 y2 <<<"${moves[RANDOM % ${#moves[@]}]}"
    # The first diamond is selected, and shown so, before the timed press.
    before=$(look 0 0 700 800)
    "$presstimer" "$x" "$y" >/dev/null
    settlescreen "$before" 0 0 700 800 || fail "KDiamond did not show the selection"
    if ! timedpress "$x2" "$y2"; then silent && break; fi
    still 0 0 700 800
  done
}

gweled() {
  local wid pid gx gy gw cells cell
  printf '[General]\ntile_size=48\nmusic_on=false\nsounds_on=true\n' >"$XDG_CONFIG_HOME/gweled.conf"
  /usr/games/gweled >"$work/gweled.log" 2>&1 &
  pid=$!
  echo "$pid" >"$work/pid"
  wid=$(findwindow Gweled "$pid") || fail "gweled's window did not show"
  focuswindow "$wid" || fail "gweled's window did not take the keyboard"
  read -r gx gy gw _ <<<"$(windowgeometry "$wid")"
  # Return picks the first game on its welcome page: Normal.
  before=$(look $(windowgeometry "$wid"))
  xdotool key Return
  settlescreen "$before" $(windowgeometry "$wid") || fail "gweled's board did not show"
  import -window root -depth 8 "$work/shot.ppm"
  mapfile -t cells < <(python3 "$root/bench/peerboard.py" gweled "$work/shot.ppm" "$gx" "$gy" "$gw") ||
    fail "gweled's board was not found"
  for _ in $(seq "$presses"); do
    quiet
    read -r _ x y <<<"${cells[RANDOM % ${#cells[@]}]}"
    if ! timedpress "$x" "$y"; then silent && break; fi
    # The same gem again lets it go.
    quiet
    untimedpress "$x" "$y"
    still $(windowgeometry "$wid")
  done
}

quarnix() {
  local wid pid qx qy client board
  cp -r "$game"/. "$work/game"
  (cd "$work/game" && exec ./quarnix 2>"$work/quarnix.log") &
  pid=$!
  echo "$pid" >"$work/pid"
  wid=$(findwindow Quarnix "$pid") || fail "Quarnix's window did not show"
  focuswindow "$wid" || fail "Quarnix's window did not take the keyboard"
  read -r qx qy _ <<<"$(windowgeometry "$wid")"
  before=$(look $(windowgeometry "$wid"))
  xdotool key F2
  settlescreen "$before" $(windowgeometry "$wid") || fail "Quarnix did not deal"
  import -window root "$work/shot.png"
  # The client area lies below the menu bar, whose height is found by reading the board.
  board=$("$tools/boardreader" "$work/shot.png" "$work/game" "$qx" "$qy" 80 60) ||
    fail "Quarnix's board could not be read"
  read -r _ qx qy <<<"$(head -n 1 <<<"$board")"
  # Its player connects once the window shows; presses before that would go unheard.
  for _ in $(seq 100); do
    pactl list clients 2>/dev/null | grep -q "application.process.id = \"$pid\"" && break
    sleep 0.1
  done
  pactl list clients 2>/dev/null | grep -q "application.process.id = \"$pid\"" ||
    echo "   Quarnix has not connected to the sound server in 10 s"
  for _ in $(seq "$presses"); do
    quiet
    # A cell of the 8 x 8 board: 80 px each, from (80, 80) in the client area.
    x=$((qx + 80 + 80 * (RANDOM % 8) + 40)) y=$((qy + 80 + 80 * (RANDOM % 8) + 40))
    if ! timedpress "$x" "$y"; then silent && break; fi
    # The same cell again lets it go.
    quiet
    untimedpress "$x" "$y"
    still $(windowgeometry "$wid")
  done
}

# run <name>: one program under its own servers, in a subshell that ends them all.
run() {
  name=$1
  echo "-- $name"
  (
    trap 'p=$(cat "$work/pid" 2>/dev/null || true); [ -z "$p" ] || kill "$p" 2>/dev/null || true
          pulsecleanup; kill $(jobs -p) 2>/dev/null || true' EXIT
    RANDOM=$seed
    setup
    echo "   recording placed $(cat "$work/$name.offset") ms off the server's stated times; corrected"
    "$name"
    stoprecording >"$work/$name.t0"
  )
  rm -f "$work/pid"
}

# The figures of one program: latency in ms, one a line, from its presses.
latencies() {
  local name=$1 t0 offset
  t0=$(cat "$work/$name.t0") offset=$(cat "$work/$name.offset")
  awk -v t0="$t0" -v off="$offset" '$2 != "none" { printf "%.1f\n", $2 - off - ($1 - t0) / 1e6 }' \
    "$work/$name.presses"
}
# summary <label> <name> <what was pressed>
summary() {
  local label=$1 name=$2 what=$3 total heard len
  total=$(wc -l <"$work/$name.presses")
  heard=$(grep -cv ' none$' "$work/$name.presses" || true)
  if [ "$heard" -eq 0 ]; then
    printf '%-20s %5s  %-35s %s\n' "$label" "0/$total" "no sound heard" "$what"
    return
  fi
  len=$(awk '$2 != "none" { print $3 }' "$work/$name.presses" | sort -n |
    awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
  latencies "$name" | sort -n | awk -v label="$label" -v count="$heard/$total" -v what="$what" \
    -v len="$len" '
    { v[NR] = $1 }
    function rank(p) { i = int(p * NR + 0.999999); if (i < 1) i = 1; return v[i] }
    END { printf "%-20s %5s  %8.1f %8.1f %8.1f %8.1f   %s\n", label, count, rank(0.5), rank(0.1),
                 rank(0.9), len, what }'
}

name=reference
echo "-- paplay, for reference"
(
  trap 'pulsecleanup; kill $(jobs -p) 2>/dev/null || true' EXIT
  RANDOM=$seed
  setup
  reference
  stoprecording >"$work/reference.t0"
)
for program in $programs; do
  case $program in
    kdiamond | gweled | quarnix) run "$program" ;;
    *) fail "no such program: $program" ;;
  esac
done

echo
rewound=", a sink without rewinds"
[ "$pulserewinds" = 1 ] && rewound=", a sink with rewinds"
echo "soundlatency: ms from the press taken by the X server to the sound's onset (seed $seed, $presses presses$rewound)"
printf '%-20s %5s  %8s %8s %8s %8s   %s\n' program heard median p10 p90 length "what was pressed"
summary "paplay (reference)" reference "a fresh paplay process, from its start"
for program in $programs; do
  case $program in
    kdiamond) summary KDiamond kdiamond "second click of a legal move (the clear)" ;;
    gweled) summary gweled gweled "a gem (select)" ;;
    quarnix) summary Quarnix quarnix "a cell, first click (select)" ;;
  esac
done
for n in reference $programs; do
  echo "   $n: recording placed $(cat "$work/$n.offset") ms off the server's stated times (corrected)"
  # Each press: ms into the recording, then the sound heard (soundonsets' line) or none.
  awk -v t0="$(cat "$work/$n.t0")" '{ $1 = sprintf("%.1f", ($1 - t0) / 1e6); print }' \
    "$work/$n.presses" >"${RESULTS:-/tmp}/soundlatency-$n.txt"
done
echo "   each press: ${RESULTS:-/tmp}/soundlatency-<program>.txt"
