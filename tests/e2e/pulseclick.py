#!/usr/bin/env python3
"""Plays tone bursts through PulseAudio (PULSE_SERVER) at times it knows, to check where a
recording places sounds in time.

    pulseclick.py [count] [every ms] [frequency Hz] [burst ms]

Keeps one low-latency playback stream fed (silence between the bursts, 1 ms at a time) and
prints, for each burst, the CLOCK_MONOTONIC time in ns at which the server says its first
sample plays: the time the burst was written plus the stream's latency then (what is still
queued before it, and the sink's own latency), as the server reports it. Defaults: 5 bursts,
one every 250 ms, 1 kHz, 20 ms.

Uses libpulse-simple through ctypes: the standard library only.
"""
import ctypes
import math
import struct
import sys
import time

RATE = 48000
PA_SAMPLE_S16LE = 3
PA_STREAM_PLAYBACK = 1


class SampleSpec(ctypes.Structure):
    _fields_ = [("format", ctypes.c_int), ("rate", ctypes.c_uint32),
                ("channels", ctypes.c_uint8)]


class BufferAttr(ctypes.Structure):
    _fields_ = [("maxlength", ctypes.c_uint32), ("tlength", ctypes.c_uint32),
                ("prebuf", ctypes.c_uint32), ("minreq", ctypes.c_uint32),
                ("fragsize", ctypes.c_uint32)]


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    every = float(sys.argv[2]) if len(sys.argv) > 2 else 250.0
    frequency = float(sys.argv[3]) if len(sys.argv) > 3 else 1000.0
    burstms = float(sys.argv[4]) if len(sys.argv) > 4 else 20.0

    pa = ctypes.CDLL("libpulse-simple.so.0")
    pa.pa_simple_new.restype = ctypes.c_void_p
    pa.pa_simple_new.argtypes = [ctypes.c_char_p, ctypes.c_char_p, ctypes.c_int,
                                 ctypes.c_char_p, ctypes.c_char_p, ctypes.POINTER(SampleSpec),
                                 ctypes.c_void_p, ctypes.POINTER(BufferAttr),
                                 ctypes.POINTER(ctypes.c_int)]
    pa.pa_simple_write.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_size_t,
                                   ctypes.POINTER(ctypes.c_int)]
    pa.pa_simple_get_latency.restype = ctypes.c_uint64
    pa.pa_simple_get_latency.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int)]
    pa.pa_simple_drain.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int)]
    pa.pa_simple_free.argtypes = [ctypes.c_void_p]

    error = ctypes.c_int(0)
    samples = SampleSpec(PA_SAMPLE_S16LE, RATE, 2)
    framebytes = 4
    # 10 ms queued at most: the stream's latency stays small and close to what it reports.
    attr = BufferAttr(0xFFFFFFFF, 480 * framebytes, 0xFFFFFFFF, 48 * framebytes, 0xFFFFFFFF)
    stream = pa.pa_simple_new(None, b"pulseclick", PA_STREAM_PLAYBACK, None, b"bursts",
                              ctypes.byref(samples), None, ctypes.byref(attr), ctypes.byref(error))
    if not stream:
        sys.stderr.write("pulseclick: no stream (error %d)\n" % error.value)
        return 1

    def write(data):
        if pa.pa_simple_write(stream, data, len(data), ctypes.byref(error)) < 0:
            raise OSError("pulseclick: write failed (error %d)" % error.value)

    millisecond = bytes(48 * framebytes)
    frames = int(RATE * burstms / 1000)
    burst = b"".join(struct.pack("<hh", v, v) for v in (
        int(16000 * math.sin(2 * math.pi * frequency * i / RATE)) for i in range(frames)))
    # Silence first, so the stream is playing steadily before the first burst.
    for _ in range(int(every)):
        write(millisecond)
    for _ in range(count):
        latency = pa.pa_simple_get_latency(stream, ctypes.byref(error))
        now = time.monotonic_ns()
        write(burst)
        print(now + latency * 1000, flush=True)
        for _ in range(max(0, int(every - burstms))):
            write(millisecond)
    pa.pa_simple_drain(stream, ctypes.byref(error))
    pa.pa_simple_free(stream)
    return 0


if __name__ == "__main__":
    sys.exit(main())
