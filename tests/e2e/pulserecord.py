#!/usr/bin/env python3
"""Writes raw s16le audio from standard input (parec --raw) into a WAV file as it comes, and
works out the CLOCK_MONOTONIC time of the recording's first sample.

    parec --raw ... | pulserecord.py <wav> [rate] [channels]

The WAV's header is brought up to date after every read, so the file can be analysed while the
recording goes on. <wav>.live appears once the first data has arrived. <wav>.t0 holds the time
of sample 0 in nanoseconds of CLOCK_MONOTONIC (the clock PulseAudio's null sink runs by), on
one line, rewritten whenever the estimate improves.

How sample 0 is placed in time: the null sink hands its monitor each block of audio as it
mixes it, and the block reaches here a fraction of a millisecond later. So for every read, the
time it returned less the duration of all the frames before it is the time sample 0 was mixed
plus that transport delay; the least such value over the whole recording (the read that was
delayed least) is kept. Reads are woken within a millisecond on an idle machine; on a busy one
most reads are late but the least of hundreds is not. The sink mixes a little ahead of the
time it says a sample plays: pulseclick.py measures by how much.
"""
import os
import struct
import sys
import time


def header(rate, channels, datasize):
    blockalign = channels * 2
    return (b"RIFF" + struct.pack("<I", 36 + datasize) + b"WAVE" +
            b"fmt " + struct.pack("<IHHIIHH", 16, 1, channels, rate, rate * blockalign,
                                  blockalign, 16) +
            b"data" + struct.pack("<I", datasize))


def writeatomically(path, text):
    with open(path + ".tmp", "w") as out:
        out.write(text)
    os.replace(path + ".tmp", path)


def main():
    if len(sys.argv) < 2:
        sys.stderr.write("usage: pulserecord.py <wav> [rate] [channels] < raw s16le\n")
        return 2
    path = sys.argv[1]
    rate = int(sys.argv[2]) if len(sys.argv) > 2 else 48000
    channels = int(sys.argv[3]) if len(sys.argv) > 3 else 2
    framebytes = 2 * channels
    fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
    os.write(fd, header(rate, channels, 0))
    datasize = 0
    best = None
    pending = b""
    while True:
        chunk = os.read(0, 1 << 16)
        now = time.monotonic_ns()
        if not chunk:
            break
        frames = datasize // framebytes
        estimate = now - frames * 1_000_000_000 // rate
        if best is None or estimate < best:
            best = estimate
            writeatomically(path + ".t0", "%d\n" % best)
        data = pending + chunk
        whole = len(data) - len(data) % framebytes
        pending = data[whole:]
        os.write(fd, data[:whole])
        datasize += whole
        # Sizes first for RIFF, then for data: a reader never sees more data declared than
        # the file holds.
        os.pwrite(fd, struct.pack("<I", datasize), 40)
        os.pwrite(fd, struct.pack("<I", 36 + datasize), 4)
        if frames == 0:
            open(path + ".live", "w").close()
    os.close(fd)
    return 0


if __name__ == "__main__":
    sys.exit(main())
