#!/usr/bin/env python3
"""Reads a recording of the game's output (signed 16-bit stereo at 44100 Hz)
and checks that the music plays and that the shuffle of the first deal is
heard over it: the shuffle plays at full volume over the music at 48 of 128,
so the loudest tenth of a second in the first second of sound stands well
above the music's typical tenth of a second later on.
With --returned, the recording began when the sound server came back: the
music is heard again within a few seconds and goes on.
With --music, the recording began with the program, however long it takes
to start (under Wine, seconds): the music is heard at some point and goes on.
Usage: heard.py [--returned|--music] RECORDING.raw"""
import array
import math
import statistics
import sys

RATE = 44100 * 2  # samples a second, both channels
WINDOW = RATE // 10
ONSET = 200  # a sample this far from zero is sound, not the silence before it
SHUFFLE_SECONDS = 1.0
MUSIC_FROM_SECONDS = 2.0
MIN_MUSIC_SECONDS = 2.0
MIN_MUSIC_RMS = 300
MIN_SHUFFLE_OVER_MUSIC = 2.5
RETURN_SECONDS = 5.0


def loudness(samples):
    """The RMS of each tenth of a second."""
    return [
        math.sqrt(sum(v * v for v in samples[i : i + WINDOW]) / WINDOW)
        for i in range(0, len(samples) - WINDOW + 1, WINDOW)
    ]


def read(path):
    """The samples and the first that is sound, or None for silence."""
    samples = array.array("h")
    with open(path, "rb") as f:
        data = f.read()
    samples.frombytes(data[: len(data) // 2 * 2])
    onset = next((i for i, v in enumerate(samples) if abs(v) > ONSET), None)
    if onset is None:
        print("silence: nothing was heard", file=sys.stderr)
    return samples, onset


def returned(path, late=RETURN_SECONDS):
    samples, onset = read(path)
    if onset is None:
        return 1
    music = loudness(samples[onset:])
    level = statistics.median(music) if music else 0
    print(
        f"heard {onset / RATE:.1f} s into the recording, "
        f"{len(music) / 10:.1f} s of it typically at rms {level:.0f}"
    )
    if onset > late * RATE:
        print("the sound came back too late", file=sys.stderr)
        return 1
    if len(music) < MIN_MUSIC_SECONDS * 10 or level < MIN_MUSIC_RMS:
        print("the music did not go on", file=sys.stderr)
        return 1
    return 0


def main(path):
    samples, onset = read(path)
    if onset is None:
        return 1
    shuffle = loudness(samples[onset : onset + int(SHUFFLE_SECONDS * RATE)])
    music = loudness(samples[onset + int(MUSIC_FROM_SECONDS * RATE) :])
    if len(music) < MIN_MUSIC_SECONDS * 10:
        print(f"only {(len(samples) - onset) / RATE:.1f} s of sound", file=sys.stderr)
        return 1
    music_level = statistics.median(music)
    print(
        f"heard: {(len(samples) - onset) / RATE:.1f} s of sound; loudest tenth of a second "
        f"in the first second at rms {max(shuffle):.0f}, the music after it typically {music_level:.0f}"
    )
    if music_level < MIN_MUSIC_RMS:
        print("the music was not heard after the first deal", file=sys.stderr)
        return 1
    if max(shuffle) < MIN_SHUFFLE_OVER_MUSIC * music_level:
        print("the shuffle was not heard over the music", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    if sys.argv[1] == "--returned":
        sys.exit(returned(sys.argv[2]))
    if sys.argv[1] == "--music":
        sys.exit(returned(sys.argv[2], late=float("inf")))
    sys.exit(main(sys.argv[1]))
