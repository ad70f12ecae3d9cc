#!/usr/bin/env bash
# soundonsets.py on sounds made with sox at known times, pans and pitches: no sound server.
#
#   soundonsets_test.sh
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
onsets() { python3 "$here/soundonsets.py" "$@"; }

# tone <file> <seconds> <Hz> <left gain> <right gain> <silence before>: a sine burst, 16-bit,
# 48 kHz stereo, panned by the two gains, after that much silence.
tone() {
  sox -n -r 48000 -c 2 -b 16 "$1" synth "$2" sine "$3" vol 0.5 remix "1v$4" "1v$5" pad "$6" 0
}
# near <value> <expected> <tolerance>
near() { awk -v v="$1" -v e="$2" -v t="$3" 'BEGIN { exit !(v >= e - t && v <= e + t) }'; }
# field <line> <n>
field() { awk -v n="$2" '{ print $n }' <<<"$1"; }

# Left 880 Hz at 100 ms for 80 ms; right 440 Hz at 380 ms for 80 ms; centred 1760 Hz at
# 610 ms for 40 ms; 100 ms of silence after.
tone "$work/a.wav" 0.08 880 1 0.1 0.1
tone "$work/b.wav" 0.08 440 0.1 1 0.2
tone "$work/c.wav" 0.04 1760 0.6 0.6 0.15
sox -n -r 48000 -c 2 -b 16 "$work/end.wav" trim 0 0.1
sox "$work/a.wav" "$work/b.wav" "$work/c.wav" "$work/end.wav" "$work/three.wav"

echo "-- three sounds: onsets, durations, pans, pitches"
mapfile -t found < <(onsets "$work/three.wav")
[ ${#found[@]} -eq 3 ] || fail "expected 3 onsets, found ${#found[@]}: ${found[*]}"
expected=("100 80 880 left" "380 80 440 right" "610 40 1760 both")
for i in 0 1 2; do
  read -r at length pitch side <<<"${expected[$i]}"
  line=${found[$i]}
  echo "   $line"
  near "$(field "$line" 1)" "$at" 0.5 || fail "sound $i starts at $(field "$line" 1) ms, not $at"
  near "$(field "$line" 2)" "$length" 2.5 || fail "sound $i lasts $(field "$line" 2) ms, not $length"
  near "$(field "$line" 5)" "$pitch" $((pitch / 50)) || fail "sound $i at $(field "$line" 5) Hz, not $pitch"
  left=$(field "$line" 3) right=$(field "$line" 4)
  case $side in
    left) awk -v l="$left" -v r="$right" 'BEGIN { exit !(l > 5 * r) }' || fail "sound $i not on the left: $line" ;;
    right) awk -v l="$left" -v r="$right" 'BEGIN { exit !(r > 5 * l) }' || fail "sound $i not on the right: $line" ;;
    both) [ "$left" = "$right" ] || fail "sound $i not centred: $line" ;;
  esac
done
# A sine at half scale, 0.1 of it on the quiet side: RMS 0.5 / sqrt 2.
near "$(field "${found[0]}" 3)" 0.3536 0.002 || fail "the left RMS of a half-scale sine is not 0.354"

echo "-- --from skips what comes before, and times stay from the recording's start"
mapfile -t later < <(onsets --from 300 "$work/three.wav")
[ ${#later[@]} -eq 2 ] && [ "${later[0]}" = "${found[1]}" ] && [ "${later[1]}" = "${found[2]}" ] ||
  fail "--from 300 gave: ${later[*]}"
[ -z "$(onsets --from 700 "$work/three.wav")" ] || fail "sounds found after the last one"
[ "$(onsets --from -300 "$work/three.wav")" = "$(printf '%s\n' "${found[@]}")" ] ||
  fail "--from before the start did not read the whole recording"

echo "-- a gap longer than the silences joins the sounds"
mapfile -t joined < <(onsets --gap 250 "$work/three.wav")
[ ${#joined[@]} -eq 1 ] || fail "--gap 250 found ${#joined[@]} sounds: ${joined[*]}"
near "$(field "${joined[0]}" 2)" 550 2.5 || fail "the joined sound lasts $(field "${joined[0]}" 2) ms"

echo "-- quiet sounds: under the threshold unheard, over it heard"
sox -n -r 48000 -c 2 -b 16 "$work/faint.wav" synth 0.08 sine 500 vol 0.001 pad 0.1 0.1
[ -z "$(onsets "$work/faint.wav")" ] || fail "a sound at -63 dBFS was heard at -50"
[ -n "$(onsets --threshold -70 "$work/faint.wav")" ] || fail "a sound at -63 dBFS not heard at -70"
sox -n -r 48000 -c 2 -b 16 "$work/silent.wav" trim 0 0.5
[ -z "$(onsets "$work/silent.wav")" ] || fail "a sound in silence"

echo "-- a sound at the very start, a mono file and a 32-bit one"
sox -n -r 48000 -c 1 -b 16 "$work/mono.wav" synth 0.05 sine 1000 vol 0.5 pad 0 0.1
line=$(onsets "$work/mono.wav")
near "$(field "$line" 1)" 0 0.5 && near "$(field "$line" 5)" 1000 20 &&
  [ "$(field "$line" 3)" = "$(field "$line" 4)" ] || fail "mono at the start: $line"
sox -n -r 48000 -c 2 -b 32 "$work/wide.wav" synth 0.05 sine 1000 vol 0.5 pad 0.2 0.1
line=$(onsets "$work/wide.wav")
near "$(field "$line" 1)" 200 0.5 || fail "32-bit: $line"

echo "-- a recording still being written: its header declares less than it holds"
cp "$work/three.wav" "$work/growing.wav"
# The data size field (at byte 40) says 0.2 s; the file holds 0.85 s.
printf '\x00\x2c\x01\x00' | dd of="$work/growing.wav" bs=1 seek=40 conv=notrunc status=none
[ "$(onsets "$work/growing.wav" | wc -l)" -eq 3 ] || fail "a growing file was not read to its end"
# A frame cut in the middle, as a writer leaves it between two writes.
head -c $(( $(stat -c %s "$work/three.wav") - 3 )) "$work/three.wav" >"$work/cut.wav"
[ "$(onsets "$work/cut.wav" | wc -l)" -eq 3 ] || fail "a file ending mid-frame was not read"

echo "-- not a recording"
echo "hello" >"$work/text.wav"
if onsets "$work/text.wav" 2>/dev/null; then fail "a text file was read as sound"; fi
echo "soundonsets: all cases passed"
