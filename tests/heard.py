#!/usr/bin/env python3
"""Reads a recording of the game's output (signed 16-bit stereo at 44100 Hz)
and checks that the music plays and that the shuffle of the first deal is
heard over it: the first second of sound, the shuffle at full volume over the
music at 48 of 128, is clearly louder than the music alone after it.
Usage: heard.py RECORDING.raw"""
import array
import math
import sys

RATE = 44100 * 2  # samples a second, both channels
ONSET = 200  # a sample this far from zero is sound, not the silence before it
SHUFFLE_SECONDS = 0.9
MUSIC_FROM_SECONDS = 1.5
MIN_MUSIC_SECONDS = 2.0
MIN_MUSIC_RMS = 100
MIN_SHUFFLE_OVER_MUSIC = 1.3


def rms(samples):
    return math.sqrt(sum(v * v for v in samples) / len(samples)) if samples else 0.0


def main(path):
    samples = array.array("h")
    with open(path, "rb") as f:
        data = f.read()
        samples.frombytes(data[: len(data) // 2 * 2])
    onset = next((i for i, v in enumerate(samples) if abs(v) > ONSET), None)
    if onset is None:
        print("silence: nothing was heard", file=sys.stderr)
        return 1
    shuffle = samples[onset : onset + int(SHUFFLE_SECONDS * RATE)]
    music = samples[onset + int(MUSIC_FROM_SECONDS * RATE) :]
    print(
        f"heard: {(len(samples) - onset) / RATE:.1f} s of sound, first {SHUFFLE_SECONDS} s at rms "
        f"{rms(shuffle):.0f}, music after it at rms {rms(music):.0f}"
    )
    if len(music) < MIN_MUSIC_SECONDS * RATE or rms(music) < MIN_MUSIC_RMS:
        print("the music was not heard after the first deal", file=sys.stderr)
        return 1
    if rms(shuffle) < MIN_SHUFFLE_OVER_MUSIC * rms(music):
        print("the shuffle was not heard over the music", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
