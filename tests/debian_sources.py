#!/usr/bin/python3
"""Prints the Debian lines of this machine's apt sources for its own release,
its updates and its security fixes, in one-line form, with another release's
name in their place (bookworm-security becomes trixie-security): the mirrors
from which a fresh system of that release is made.

Usage: debian_sources.py THIS_RELEASE RELEASE [SOURCES_FILE...]
(the files default to /etc/apt/sources.list and /etc/apt/sources.list.d/*)
"""
import glob
import re
import sys

here, release = sys.argv[1:3]
paths = sys.argv[3:] or ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*"))
lines = []


def add(uri, suite):
    lines.append(f"deb {uri} {release}{suite[len(here):]} main")


for path in paths:
    # apt reads only these two kinds of file.
    if not path.endswith((".list", ".sources")):
        continue
    try:
        text = open(path).read()
    except OSError:
        continue
    if path.endswith(".sources"):
        for stanza in re.split(r"\n\s*\n", text):
            fields = {}
            for line in stanza.splitlines():
                if line.startswith("#") or ":" not in line:
                    continue
                key, value = line.split(":", 1)
                fields[key.strip().lower()] = value.split()
            if "deb" not in fields.get("types", []):
                continue
            for uri in fields.get("uris", []):
                for suite in fields.get("suites", []):
                    if suite.startswith(here) and "main" in fields.get("components", []):
                        add(uri, suite)
    else:
        for line in text.splitlines():
            words = re.sub(r"\[[^]]*\]", "", line).split()
            if len(words) >= 4 and words[0] == "deb" and words[2].startswith(here) and "main" in words[3:]:
                add(words[1], words[2])
print("\n".join(dict.fromkeys(lines)))
