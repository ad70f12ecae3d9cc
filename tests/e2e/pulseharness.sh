#!/usr/bin/env bash
# The listening harness itself (pulse.sh, pulserecord.py, soundonsets.py) against a real,
# private PulseAudio server: sounds played into it are recorded with their pan and pitch, at
# the times they were played; a server killed, and one that never answers, fail their clients
# without hanging them. Waits on conditions, never a fixed time.
#
#   pulseharness.sh
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/pulse.sh"
work=$(mktemp -d)
trap 'pulsecleanup; kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  [ -s "${pulsedir:-}/server.log" ] && { echo "the server's log:"; tail -n 20 "$pulsedir/server.log"; } >&2
  exit 1
}
step() { echo "-- $*"; }
onsets() { python3 "$here/soundonsets.py" "$@"; }
field() { awk -v n="$2" '{ print $n }' <<<"$1"; }
# ms of audio the recording holds so far.
recordedms() { echo $((($(stat -c %s "$recordwav") - 44) / 192)); }
# firstonset <from ms>: the first sound from then on, once the recording holds it to its end
# (more than soundonsets' 30 ms gap after it); 30 s at most.
firstonset() {
  local line recorded
  for _ in $(seq 300); do
    recorded=$(recordedms)
    line=$(onsets --from "$1" "$recordwav" | head -n 1)
    if [ -n "$line" ] && awk -v r="$recorded" -v on="$(field "$line" 1)" -v d="$(field "$line" 2)" \
      'BEGIN { exit !(r > on + d + 40) }'; then
      echo "$line"
      return 0
    fi
    sleep 0.1
  done
  return 1
}
# playedat <file>: plays it with paplay; prints the CLOCK_MONOTONIC ns just before paplay
# started.
playedat() {
  python3 -c 'import subprocess, sys, time
t = time.monotonic_ns()
subprocess.run(["paplay", sys.argv[1]], check=True)
print(t)' "$1"
}

sox -n -r 48000 -c 2 -b 16 "$work/left.wav" synth 0.08 sine 880 vol 0.5 remix 1v1 1v0.05
sox -n -r 48000 -c 2 -b 16 "$work/right.wav" synth 0.08 sine 440 vol 0.5 remix 1v0.05 1v1

step "a private server, answering on a private socket"
startpulse
case $PULSE_SERVER in unix:"$pulsedir"/*) ;; *) fail "PULSE_SERVER is not private: $PULSE_SERVER" ;; esac
info=$(timeout 10 pactl info) || fail "pactl info did not answer"
grep -q "Default Sink: $pulsesink" <<<"$info" || fail "the null sink is not the default:"$'\n'"$info"
[ "$HOME" = "$pulsedir/home" ] || fail "HOME is not private: $HOME"

step "a recording of the sink's monitor, placed in time"
startrecording "$work/rec.wav"
[ -s "$work/rec.wav.t0" ] || fail "no start time for the recording"

step "a left sound played by paplay: heard after it was started, on the left, at 880 Hz"
started=$(playedat "$work/left.wav") || fail "paplay failed"
startms=$(recordingms "$started")
line=$(firstonset "$(awk -v s="$startms" 'BEGIN { print s - 50 }')") ||
  fail "the paplay sound was not heard in 30 s"
echo "   started at $startms ms; heard: $line"
# Heard no earlier than started (less the alignment's few ms), within 2 s of it.
awk -v on="$(field "$line" 1)" -v s="$startms" 'BEGIN { exit !(on >= s - 10 && on <= s + 2000) }' ||
  fail "heard at $(field "$line" 1) ms, started at $startms ms"
awk -v l="$(field "$line" 3)" -v r="$(field "$line" 4)" 'BEGIN { exit !(l > 5 * r) }' ||
  fail "the left sound is not louder on the left: $line"
awk -v f="$(field "$line" 5)" 'BEGIN { exit !(f > 860 && f < 900) }' || fail "not 880 Hz: $line"
# Whole: a new stream's first block is not lost (to the 2 ms windows of the analysis).
awk -v d="$(field "$line" 2)" 'BEGIN { exit !(d > 77.5 && d < 82.5) }' ||
  fail "the 80 ms sound was recorded $(field "$line" 2) ms long"
leftline=$line

step "a right sound: louder on the right, lower"
started=$(playedat "$work/right.wav") || fail "paplay failed"
startms=$(recordingms "$started")
line=$(firstonset "$(awk -v s="$startms" 'BEGIN { print s - 50 }')") ||
  fail "the second paplay sound was not heard in 30 s"
echo "   started at $startms ms; heard: $line"
awk -v l="$(field "$line" 3)" -v r="$(field "$line" 4)" 'BEGIN { exit !(r > 5 * l) }' ||
  fail "the right sound is not louder on the right: $line"
awk -v a="$(field "$leftline" 5)" -v b="$(field "$line" 5)" 'BEGIN { exit !(b < a * 0.6) }' ||
  fail "the second sound is not lower: $leftline / $line"

step "bursts at times the server states: the recording places them there"
expected=$(python3 "$here/pulseclick.py" 5 150) || fail "pulseclick could not play"
from=$(recordingms "$(head -n 1 <<<"$expected")")
# Until the recording holds the last burst and a little after it.
last=$(recordingms "$(tail -n 1 <<<"$expected")")
for _ in $(seq 300); do
  [ "$(recordedms)" -gt "$(awk -v l="$last" 'BEGIN { printf "%d", l + 200 }')" ] && break
  sleep 0.1
done
heard=$(onsets --from "$(awk -v f="$from" 'BEGIN { print f - 50 }')" "$recordwav")
[ "$(wc -l <<<"$heard")" -eq 5 ] || fail "5 bursts played, heard:"$'\n'"$heard"
offsets=$(paste <(awk '{ print $1 }' <<<"$heard") <(while read -r t; do recordingms "$t"; done <<<"$expected") |
  awk '{ printf "%.2f\n", $1 - $2 }' | sort -n)
median=$(sed -n 3p <<<"$offsets")
echo "   heard minus stated, ms: $(tr '\n' ' ' <<<"$offsets")"
# The alignment is within a few ms; far off, it is broken (a sign, a unit, a lost block).
awk -v m="$median" 'BEGIN { exit !(m > -15 && m < 15) }' ||
  fail "bursts heard $median ms from where the server placed them"

step "stopping the recording gives its start time"
stoprecording >"$work/printed" # in this shell: its clean-up is lost in a subshell
printed=$(cat "$work/printed")
[ "$printed" = "$(cat "$work/rec.wav.t0")" ] && [ "$recordstart" = "$printed" ] &&
  [ "$recordstart" -gt 0 ] || fail "no start time: $printed, $recordstart"
[ "$(onsets "$work/rec.wav" | wc -l)" -eq 7 ] || fail "the finished recording does not hold 7 sounds"

step "a server killed while recording: the recording ends, clients are refused at once"
startrecording "$work/killed.wav"
killpulse
for _ in $(seq 300); do kill -0 "$recordpid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$recordpid" 2>/dev/null && fail "the recording went on after its server was killed"
stoprecording >/dev/null
status=0
timeout 10 pactl info >/dev/null 2>&1 || status=$?
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] ||
  fail "pactl against a killed server: status $status (0 answered, 124 hung)"
status=0
timeout 10 paplay "$work/left.wav" >/dev/null 2>&1 || status=$?
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] || fail "paplay against a killed server: status $status"

step "a new server where the killed one was"
startpulse
timeout 10 pactl info >/dev/null || fail "the new server did not answer"
stoppulse

step "a server that never answers: a client hangs until its own bound ends it"
startstuckpulse
status=0
timeout 3 pactl info >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "pactl against a server that never answers: status $status, not a hang"
kill -0 "$stuckpid" 2>/dev/null || fail "the stuck server ended"
stopstuckpulse
echo "pulse_harness: all steps passed"
