#!/usr/bin/env python3
"""Each library sees the headers of the libraries it links and no others.

For every library, the preprocessor is run with the include path its own
sources are compiled with (from the build's compile_commands.json) on a file
that includes one header of each library: the headers of the library itself
and of those below it must be found, the others must not. A library that
could include a header of one above it or beside it would let an arrow point
up or sideways, which the build would then not catch.
"""
import json
import shlex
import subprocess
import sys
import tempfile
from pathlib import Path

# One header of each library, and what each library links, directly or
# through the libraries it links publicly.
HEADER = {
    "engine": "engine/Rules.h",
    "archive": "archive/Resources.h",
    "sound": "sound/AudioDevice.h",
    "screens": "screens/ScreenFrame.h",
    "game": "game/ScreenGame.h",
    "app": "app/Screen.h",
}
SEES = {
    "engine": {"engine"},
    "archive": {"archive"},
    "sound": {"sound"},
    "screens": {"screens"},
    "game": {"game", "screens", "sound", "engine", "archive"},
    "app": {"app", "game", "screens", "sound", "engine"},
}


def include_flags(command, source_root):
    """The flags of a compile command that decide what the preprocessor finds."""
    words = shlex.split(command)
    flags, skip = [], False
    for index, word in enumerate(words[1:], 1):
        if skip:
            skip = False
            continue
        if word in ("-o", "-c", "-MF", "-MT"):
            skip = True
            continue
        if word.startswith(("-I", "-isystem", "-D", "-std")) or word in ("-isystem",):
            flags.append(word)
            if word == "-isystem":
                flags.append(words[index + 1])
                skip = True
    return [words[0]] + flags


def main():
    build, source_root = Path(sys.argv[1]), Path(sys.argv[2]).resolve()
    commands = json.loads((build / "compile_commands.json").read_text())
    failures = []
    for library, sees in SEES.items():
        folder = source_root / library
        entry = next((c for c in commands if Path(c["file"]).resolve().parent == folder), None)
        if entry is None:
            continue  # not built here (a build without the game)
        compiler = include_flags(entry["command"], source_root)
        for other, header in HEADER.items():
            with tempfile.NamedTemporaryFile("w", suffix=".cpp") as probe:
                probe.write(f'#include "{header}"\n')
                probe.flush()
                run = subprocess.run(compiler + ["-E", "-o", "/dev/null", probe.name],
                                     capture_output=True, text=True, cwd=entry["directory"])
            found = run.returncode == 0 or f"{header}: No such file" not in run.stderr
            if found != (other in sees):
                failures.append(f"{library}: {header} is {'found' if found else 'not found'}"
                                f" ({'it does not link' if found else 'it links'} {other})")
    for failure in failures:
        print(f"library_layers: {failure}", file=sys.stderr)
    if failures:
        return 1
    print("library_layers: every library sees the headers of what it links, and no others")
    return 0


if __name__ == "__main__":
    sys.exit(main())
