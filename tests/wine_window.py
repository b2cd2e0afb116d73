#!/usr/bin/env python3
"""Reads screenshots of the game's window under Wine.

  wine_window.py find SHOT REFERENCE [--mask X,Y,W,H]... [--near X,Y] [--tolerance N]
      Finds where REFERENCE (a screen as the Linux build draws it, or one of
      its pictures, whose transparent pixels are left out) lies in SHOT, comparing only the pixels outside the masks, which cover the
      text: text is drawn by Windows' font engine under Wine and by
      FreeType on Linux, and differs by design, while the pictures are the
      same PNGs drawn by the same Qt code and must be the same. Prints the
      place and the share of differing pixels there; fails when more than
      MAX_DIFFERING of the compared pixels differ by more than the tolerance.
      --near limits the search to a few pixels around a place.
  wine_window.py ink SHOT X Y W H
      Where in a strip of SHOT its text lies: the mean of the x of the pixels
      unlike the strip's commonest colour, as a share of the strip's width
      (a menu bar laid out from the left has its text in the left half)."""
import argparse
import collections
import shutil
import subprocess
import sys

MAX_DIFFERING = 0.005  # a glyph's edge reaching past a mask, no more
SEARCH = 12  # pixels either way around --near


TOOL = ["magick"] if shutil.which("magick") else ["convert"]


def load(path):
    size = subprocess.run(TOOL + [path, "-format", "%w %h", "info:"], check=True, capture_output=True,
                          text=True).stdout.split()
    width, height = int(size[0]), int(size[1])
    data = subprocess.run(TOOL + [path, "-alpha", "off", "-depth", "8", "rgb:-"], check=True,
                          capture_output=True).stdout
    return width, height, data


def opaque(path):
    """Whether each pixel is opaque (a picture without alpha is so throughout)."""
    alpha = subprocess.run(TOOL + [path, "-alpha", "extract", "-depth", "8", "gray:-"], check=True,
                           capture_output=True).stdout
    return [a == 255 for a in alpha]


def differing(shot, ref, at, pixels, tolerance, limit):
    sw, _, sdata = shot
    rw, _, rdata = ref
    ax, ay = at
    count = 0
    for x, y in pixels:
        s = 3 * ((y + ay) * sw + x + ax)
        r = 3 * (y * rw + x)
        if any(abs(sdata[s + i] - rdata[r + i]) > tolerance for i in range(3)):
            count += 1
            if count > limit:
                break
    return count


def find(args):
    shot, ref = load(args.shot), load(args.reference)
    masks = [tuple(int(v) for v in m.split(",")) for m in args.mask]
    rw, rh, rdata = ref
    solid = opaque(args.reference)
    # A picture's transparent pixels show the table through them.
    masked = lambda x, y: not solid[y * rw + x] or any(
        mx <= x < mx + mw and my <= y < my + mh for mx, my, mw, mh in masks)
    pixels = [(x, y) for y in range(rh) for x in range(rw) if not masked(x, y)]
    # The search ranks places by the pixels unlike the reference's
    # background, which a wrong place misses at once.
    background = collections.Counter(rdata[3 * (y * rw + x):3 * (y * rw + x) + 3] for x, y in pixels[::7])
    common = background.most_common(1)[0][0]
    distinct = [(x, y) for x, y in pixels if rdata[3 * (y * rw + x):3 * (y * rw + x) + 3] != common][::5]
    if args.near:
        nx, ny = (int(v) for v in args.near.split(","))
        places = [(x, y) for y in range(ny - SEARCH, ny + SEARCH + 1) for x in range(nx - SEARCH, nx + SEARCH + 1)]
    else:
        places = [(x, y) for y in range(shot[1] - rh + 1) for x in range(shot[0] - rw + 1)]
    places = [(x, y) for x, y in places if 0 <= x <= shot[0] - rw and 0 <= y <= shot[1] - rh]
    if not places:
        print(f"the shot ({shot[0]}x{shot[1]}) is smaller than the reference ({rw}x{rh})", file=sys.stderr)
        return 1
    limit = max(1, int(len(distinct) * 0.2))
    best = min(places, key=lambda at: differing(shot, ref, at, distinct, args.tolerance, limit))
    wrong = differing(shot, ref, best, pixels, args.tolerance, len(pixels))
    share = wrong / len(pixels)
    print(f"{best[0]} {best[1]} {share:.4f}")
    if share > MAX_DIFFERING:
        print(f"{wrong} of {len(pixels)} pixels outside the text differ from the reference at "
              f"{best[0]},{best[1]}", file=sys.stderr)
        return 1
    return 0


def ink(args):
    width, _, data = load(args.shot)
    strip = [(x, data[3 * (y * width + x):3 * (y * width + x) + 3])
             for y in range(args.y, args.y + args.h) for x in range(args.x, args.x + args.w)]
    common = collections.Counter(c for _, c in strip).most_common(1)[0][0]
    xs = [x - args.x for x, c in strip if sum(abs(a - b) for a, b in zip(c, common)) > 120]
    if not xs:
        print("the strip holds no text", file=sys.stderr)
        return 1
    print(f"{sum(xs) / len(xs) / args.w:.3f}")
    return 0


def main():
    parser = argparse.ArgumentParser()
    commands = parser.add_subparsers(dest="command", required=True)
    f = commands.add_parser("find")
    f.add_argument("shot")
    f.add_argument("reference")
    f.add_argument("--mask", action="append", default=[])
    f.add_argument("--near")
    f.add_argument("--tolerance", type=int, default=0)
    i = commands.add_parser("ink")
    i.add_argument("shot")
    for name in "xywh":
        i.add_argument(name, type=int)
    args = parser.parse_args()
    return find(args) if args.command == "find" else ink(args)


if __name__ == "__main__":
    sys.exit(main())
