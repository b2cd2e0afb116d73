#!/usr/bin/python3
"""Runs Debian's Orca with its debug file written line by line, so that a
test can follow what Orca says while it says it. Orca opens that file with
Python's default block buffering; this opens it line-buffered instead.

Orca refuses to start while any other Orca of the same user runs anywhere on
the machine (it asks pgrep for processes named orca), and names itself orca.
This Orca lives in a private session of its own, so it neither looks for the
others nor takes their name: tests of other worktrees may run beside it.
Usage: orca_logged.py ORCA_ARGUMENTS... --debug-file LOG"""

import builtins
import runpy
import subprocess
import sys
import types

log = sys.argv[sys.argv.index("--debug-file") + 1]
plain_open = builtins.open


def line_buffered_open(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return plain_open(file, mode, 1)
    return plain_open(file, mode, *args, **kwargs)


builtins.open = line_buffered_open

plain_popen = subprocess.Popen


def popen_alone(command, *args, **kwargs):
    if isinstance(command, str) and command.startswith("pgrep ") and command.endswith(" orca"):
        command = "true"
    return plain_popen(command, *args, **kwargs)


subprocess.Popen = popen_alone
keep_name = types.ModuleType("setproctitle")
keep_name.setproctitle = lambda name: None
sys.modules["setproctitle"] = keep_name
sys.argv = ["/usr/bin/orca"] + sys.argv[1:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
