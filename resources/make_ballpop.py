#!/usr/bin/env python3
"""Writes ballpop.wav, the ball sound of the pick displays: a short hollow pop
(a falling tone with a fast decay and a soft click at the start), 16-bit mono.
Run from anywhere: python3 resources/make_ballpop.py"""
import math
import os
import random
import struct
import wave

RATE = 22050
LENGTH_S = 0.14


def samples():
    noise = random.Random(1996)  # fixed seed: the same file every time
    phase = 0.0
    count = int(RATE * LENGTH_S)
    for n in range(count):
        t = n / RATE
        # The pitch falls from 950 Hz to about 260 Hz, like air leaving a tube.
        freq = 260.0 + 690.0 * math.exp(-t * 38.0)
        phase += 2.0 * math.pi * freq / RATE
        body = math.sin(phase) * math.exp(-t * 30.0)
        click = noise.uniform(-1.0, 1.0) * math.exp(-t * 900.0)
        attack = min(1.0, t / 0.002)
        fade = min(1.0, (LENGTH_S - t) / 0.01)
        yield 0.8 * attack * fade * (0.85 * body + 0.35 * click)


def main():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "ballpop.wav")
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples()))
    print(path)


if __name__ == "__main__":
    main()
