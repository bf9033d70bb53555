#!/usr/bin/env python3
"""Writes the farm's short sound effects as small WAV files (22050 Hz, mono,
16 bit): "ripe" (a bright rising arpeggio), "boost_normal" (an upward sweep),
"diamond" (sparkling chimes), "grow" (a soft pop) and "boost_all" (two sweeps
and a bright chord, for boosting every plot at once).

    python3 tools/make_sounds.py OUTPUT_FOLDER
"""
import math
import os
import struct
import sys
import wave

RATE = 22050


def envelope(t, length, attack=0.01):
    if t < attack:
        return t / attack
    return max(0.0, 1.0 - (t - attack) / max(1e-6, length - attack)) ** 2


def tone(freq, length, volume=0.5, harmonics=(1.0, 0.3, 0.1)):
    out = []
    for i in range(int(RATE * length)):
        t = i / RATE
        v = sum(a * math.sin(2 * math.pi * freq * (k + 1) * t) for k, a in enumerate(harmonics))
        out.append(v * volume * envelope(t, length))
    return out


def mix(parts, length):
    buf = [0.0] * int(RATE * length)
    for start, samples in parts:
        offset = int(RATE * start)
        for i, s in enumerate(samples):
            if offset + i < len(buf):
                buf[offset + i] += s
    return buf


def sweep(f0, f1, length, volume=0.4):
    out, phase = [], 0.0
    for i in range(int(RATE * length)):
        t = i / RATE
        f = f0 + (f1 - f0) * (t / length)
        phase += 2 * math.pi * f / RATE
        out.append(math.sin(phase) * volume * envelope(t, length, 0.03))
    return out


SOUNDS = {
    "ripe": lambda: mix([(0.0, tone(523, 0.18)), (0.07, tone(659, 0.18)), (0.14, tone(784, 0.22)),
                         (0.21, tone(1047, 0.25, 0.4))], 0.5),
    "boost_normal": lambda: mix([(0.0, sweep(300, 1400, 0.35)), (0.25, tone(1568, 0.2, 0.25))], 0.5),
    "diamond": lambda: mix([(0.0, tone(1319, 0.3, 0.3, (1.0, 0.5))), (0.08, tone(1760, 0.3, 0.3, (1.0, 0.5))),
                            (0.16, tone(2093, 0.35, 0.3, (1.0, 0.5)))], 0.55),
    "boost_all": lambda: mix([(0.0, sweep(250, 1200, 0.3)), (0.12, sweep(400, 1800, 0.3, 0.3)),
                              (0.38, tone(1047, 0.35, 0.25)), (0.38, tone(1319, 0.35, 0.2)),
                              (0.38, tone(1568, 0.4, 0.2))], 0.85),
    "grow": lambda: mix([(0.0, sweep(220, 520, 0.12, 0.5)), (0.05, tone(660, 0.12, 0.3))], 0.22),
}


def write(path, samples):
    peak = max(1e-6, max(abs(s) for s in samples))
    scale = 0.9 / peak if peak > 0.9 else 1.0
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s * scale)) * 32767)) for s in samples))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(folder, exist_ok=True)
    for name, make in SOUNDS.items():
        path = os.path.join(folder, name + ".wav")
        write(path, make())


if __name__ == "__main__":
    main()
