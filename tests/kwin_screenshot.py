#!/usr/bin/python3
"""Saves a rectangle of KDE's compositor's output as a PNG.

Usage: kwin_screenshot.py X Y WIDTH HEIGHT OUT.png
Asks the compositor of the session bus through org.kde.KWin.ScreenShot2
(which answers without asking the user when the compositor runs with
KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1) and converts its raw pixels with
ImageMagick.
"""
import os
import shutil
import subprocess
import sys

import dbus

# QImage's formats that the compositor hands out: 32 bits a pixel, in memory
# blue, green, red and alpha (or unused) on a little-endian machine.
FOUR_BYTE_FORMATS = {4, 5, 6}


def main():
    x, y, width, height = (int(value) for value in sys.argv[1:5])
    out = sys.argv[5]
    shooter = dbus.Interface(
        dbus.SessionBus().get_object("org.kde.KWin", "/org/kde/KWin/ScreenShot2"),
        "org.kde.KWin.ScreenShot2")
    read_end, write_end = os.pipe()
    results = shooter.CaptureArea(
        dbus.Int32(x), dbus.Int32(y), dbus.UInt32(width), dbus.UInt32(height),
        dbus.Dictionary({"include-cursor": False}, signature="sv"),
        dbus.types.UnixFd(write_end))
    os.close(write_end)
    with os.fdopen(read_end, "rb") as pipe:
        data = pipe.read()
    shot_width, shot_height = int(results["width"]), int(results["height"])
    stride, image_format = int(results["stride"]), int(results["format"])
    if image_format not in FOUR_BYTE_FORMATS:
        sys.exit(f"kwin_screenshot: unexpected pixel format {image_format}")
    rows = b"".join(data[row * stride:row * stride + shot_width * 4] for row in range(shot_height))
    # ImageMagick 7 is one program, magick; 6 has convert alone.
    convert = "magick" if shutil.which("magick") else "convert"
    subprocess.run([convert, "-size", f"{shot_width}x{shot_height}", "-depth", "8", "bgra:-",
                    "-alpha", "off", out], input=rows, check=True)


if __name__ == "__main__":
    main()
