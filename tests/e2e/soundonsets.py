#!/usr/bin/env python3
"""Finds where sounds start in a WAV recording (16- or 32-bit PCM, mono or stereo).

    soundonsets.py [--from MS] [--threshold DBFS] [--gap MS] <wav>

Prints one line per sound, five numbers separated by spaces:

    <onset ms> <duration ms> <left RMS> <right RMS> <frequency Hz>

  onset      ms from the start of the recording (not from --from) to the sound's first sample
             whose amplitude reaches the threshold: found in 2 ms windows, then to the sample
  duration   ms from the onset to the end of its last window above the threshold
  left right RMS of each channel over the sound, as a fraction of full scale (a mono file
             gives the same for both)
  frequency  rough dominant frequency, from the zero crossings of the louder channel

A sound is a run of 2 ms windows whose RMS (the louder channel's) is above the threshold
(-50 dBFS unless given), after at least --gap ms (30 unless given) of windows below it; it
ends at the first such gap. The start of the file counts as silence. A file still being
written (its header declaring less data than it holds, or more) is read as far as it goes.
"""
import argparse
import math
import operator
import struct
import sys
from array import array


def readwav(path):
    """Returns (rate, channels, sample width in bytes, data offset, data bytes)."""
    with open(path, "rb") as f:
        blob = f.read()
    if blob[:4] != b"RIFF" or blob[8:12] != b"WAVE":
        raise ValueError("not a WAV file")
    pos = 12
    fmt = None
    while pos + 8 <= len(blob):
        kind, size = blob[pos:pos + 4], struct.unpack("<I", blob[pos + 4:pos + 8])[0]
        body = pos + 8
        if kind == b"fmt ":
            tag, channels, rate, _, _, bits = struct.unpack("<HHIIHH", blob[body:body + 16])
            if tag == 0xFFFE and size >= 40:  # WAVE_FORMAT_EXTENSIBLE, as sox writes 32-bit
                tag = struct.unpack("<H", blob[body + 24:body + 26])[0]
            fmt = (tag, channels, rate, bits)
        elif kind == b"data":
            if fmt is None:
                raise ValueError("data before fmt")
            tag, channels, rate, bits = fmt
            if tag != 1 or bits not in (16, 32) or channels not in (1, 2):
                raise ValueError("only 16- or 32-bit PCM, mono or stereo")
            # The whole rest of the file: a recording still going declares less than it has.
            return rate, channels, bits // 8, body, blob[body:]
        pos = body + size + (size & 1)
    raise ValueError("no data chunk")


def frequency(samples, rate):
    """Half the zero crossings a second, between the first crossing and the last."""
    count, first, last, previous = 0, None, None, 0
    for i, s in enumerate(samples):
        if s != 0:
            if previous != 0 and (s > 0) != (previous > 0):
                count += 1
                last = i
                if first is None:
                    first = i
            previous = s
    if count < 2 or last == first:
        return 0.0
    return (count - 1) * rate / 2 / (last - first)


def main():
    parser = argparse.ArgumentParser(description="Finds sound onsets in a WAV recording.")
    parser.add_argument("wav")
    parser.add_argument("--from", dest="start", type=float, default=0.0,
                        help="ms into the recording to start looking")
    parser.add_argument("--threshold", type=float, default=-50.0, help="dBFS, RMS")
    parser.add_argument("--gap", type=float, default=30.0, help="ms of silence between sounds")
    args = parser.parse_args()

    rate, channels, width, _, data = readwav(args.wav)
    samples = array("h" if width == 2 else "i")
    framebytes = width * channels
    first = max(0, int(args.start * rate / 1000))
    data = data[first * framebytes:]
    samples.frombytes(data[:len(data) - len(data) % framebytes])
    if sys.byteorder != "little":
        samples.byteswap()
    fullscale = float(1 << (8 * width - 1))
    left = samples[0::channels]
    right = samples[1::channels] if channels == 2 else left
    frames = len(left)

    window = max(1, round(rate * 0.002))
    level = fullscale * 10 ** (args.threshold / 20)
    loudsum = level * level * window  # a window's sum of squares at the threshold
    gapwindows = max(1, math.ceil(args.gap * rate / 1000 / window))

    def loud(w):
        a, b = w * window, min(frames, (w + 1) * window)
        sl, sr = left[a:b], right[a:b]
        return max(sum(map(operator.mul, sl, sl)), sum(map(operator.mul, sr, sr))) > loudsum

    sounds = []
    quiet = gapwindows  # the start counts as silence
    start = lastloud = None
    for w in range(frames // window):
        if loud(w):
            if start is None and quiet >= gapwindows:
                start = w
            if start is not None:
                lastloud = w
            quiet = 0
        else:
            quiet += 1
            if start is not None and quiet >= gapwindows:
                sounds.append((start, lastloud))
                start = None
    if start is not None:
        sounds.append((start, lastloud))

    for startw, endw in sounds:
        # The first sample at the threshold's amplitude, in the window before or the first one.
        begin = (startw + 1) * window
        for i in range(max(0, (startw - 1) * window), (startw + 1) * window):
            if abs(left[i]) >= level or abs(right[i]) >= level:
                begin = i
                break
        else:
            begin = startw * window
        end = min(frames, (endw + 1) * window)
        n = max(1, end - begin)
        sl, sr = left[begin:end], right[begin:end]
        lrms = math.sqrt(sum(map(operator.mul, sl, sl)) / n) / fullscale
        rrms = math.sqrt(sum(map(operator.mul, sr, sr)) / n) / fullscale
        pitch = frequency(sl if lrms >= rrms else sr, rate)
        print("%.2f %.2f %.5f %.5f %.0f" % ((first + begin) * 1000 / rate, n * 1000 / rate,
                                            lrms, rrms, pitch))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (OSError, ValueError, struct.error) as error:
        sys.stderr.write("soundonsets: %s\n" % error)
        sys.exit(2)
