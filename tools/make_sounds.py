#!/usr/bin/env python3
"""Writes the farm's short sound effects as small WAV files (22050 Hz, mono,
16 bit): "ripe" (a bright rising arpeggio), "boost_normal" (an upward sweep),
"diamond" (sparkling chimes), "boost_all" (two rising sweeps and a chime), "grow" (a soft pop)
and "Sound_Button", the buttons' click (a short wooden tick);
and the background music "Music_Bg", an eight-second loop of a plucked melody over bass and
soft chords (C, Am, F, G) that repeats without a seam.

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
    "boost_all": lambda: mix([(0.0, sweep(250, 1200, 0.3)), (0.15, sweep(400, 1800, 0.3, 0.3)),
                              (0.4, tone(1568, 0.15, 0.25)), (0.5, tone(2093, 0.25, 0.25))], 0.8),
    "grow": lambda: mix([(0.0, sweep(220, 520, 0.12, 0.5)), (0.05, tone(660, 0.12, 0.3))], 0.22),
}


def click():
    # A knock with a quick fall in pitch, then a faint ring: short enough for fast taps.
    out, phase = [], 0.0
    for i in range(int(RATE * 0.06)):
        t = i / RATE
        f = 900 + 1500 * math.exp(-t * 180)
        phase += 2 * math.pi * f / RATE
        out.append(0.6 * math.sin(phase) * math.exp(-t * 90) + 0.1 * math.sin(2 * math.pi * 2600 * t) * math.exp(-t * 60))
    return out


SOUNDS["Sound_Button"] = click


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def pluck(freq, length, volume, decay, harmonics):
    out = []
    for i in range(int(RATE * length)):
        t = i / RATE
        v = sum(a * math.sin(2 * math.pi * freq * k * t) for k, a in harmonics)
        out.append(v * volume * min(1.0, t / 0.005) * math.exp(-t * decay))
    return out


def pad(freq, length, volume):
    out = []
    for i in range(int(RATE * length)):
        t = i / RATE
        swell = math.sin(math.pi * t / length) ** 2  # in and out over the bar
        out.append(volume * swell * (math.sin(2 * math.pi * freq * t) + 0.2 * math.sin(4 * math.pi * freq * t)))
    return out


BEAT = 0.5  # 120 beats a minute, four bars of four
BARS = [  # chord root, chord, melody in eighths (None: a rest)
    (48, (60, 64, 67), (76, 79, 81, 79, 76, None, 74, 72)),
    (45, (57, 60, 64), (72, 76, 81, None, 79, 76, 74, None)),
    (41, (57, 60, 65), (69, 72, 77, 76, 74, 72, 69, 72)),
    (43, (55, 59, 62), (74, None, 79, None, 71, 74, 67, None)),
]


def music_bg():
    length = BEAT * 4 * len(BARS)
    buf = [0.0] * int(RATE * length)

    def add(start, samples):
        # Tails wrap round to the start, so the loop has no seam.
        offset = int(RATE * start)
        for i, s in enumerate(samples):
            buf[(offset + i) % len(buf)] += s

    for bar, (root, chord, melody) in enumerate(BARS):
        at = bar * 4 * BEAT
        for note in chord:
            add(at, pad(midi(note), 4 * BEAT, 0.035))
        for beat, note in ((0, root), (2, root + 7)):
            add(at + beat * BEAT, pluck(midi(note), 1.2, 0.28, 3.5, ((1, 1.0), (2, 0.25))))
        for eighth, note in enumerate(melody):
            if note is not None:
                add(at + eighth * BEAT / 2, pluck(midi(note), 0.9, 0.22, 5.0, ((1, 1.0), (4, 0.12), (10, 0.03))))
    return buf


MUSIC = {"Music_Bg": music_bg}


def write(path, samples, peak_level=0.9):
    peak = max(1e-6, max(abs(s) for s in samples))
    scale = peak_level / peak if peak > peak_level else 1.0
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
    for name, make in MUSIC.items():  # quieter than the effects it plays under
        write(os.path.join(folder, name + ".wav"), make(), 0.5)


if __name__ == "__main__":
    main()
