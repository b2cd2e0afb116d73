"""Checks that every relative link and image in the project's Markdown pages
leads somewhere: the file or folder exists, and a #fragment names a heading
of the Markdown page it points into. Links to other sites are not followed,
and nothing inside code (fenced blocks, `spans`) counts as a link.

Usage: doc_links.py ROOT [PAGE...]
With no PAGE, checks README.md, CONTRIBUTING.md and docs/*.md under ROOT.
Prints one line per broken link, FILE:LINE: TARGET: why, and exits 1 if
there is any.
"""

import pathlib
import re
import sys
import urllib.parse

INLINE = re.compile(r"!?\[(?:[^\[\]]|\[[^\[\]]*\])*\]\(\s*(<[^>]*>|[^\s)]+)(?:\s+\"[^\"]*\")?\s*\)")
DEFINITION = re.compile(r"^\s{0,3}\[[^\]]+\]:\s*(<[^>]*>|\S+)")
HTML = re.compile(r"<(?:img|a)\s[^>]*?(?:src|href)\s*=\s*\"([^\"]*)\"", re.IGNORECASE)
FENCE = re.compile(r"^\s{0,3}(```|~~~)")
HEADING = re.compile(r"^\s{0,3}#{1,6}\s+(.*?)\s*#*\s*$")
HTML_ANCHOR = re.compile(r"<a\s[^>]*?(?:name|id)\s*=\s*\"([^\"]*)\"", re.IGNORECASE)


def prose_lines(text):
    """(line number, line) for every line outside fenced code, with inline
    code spans blanked out."""
    fence = None
    for number, line in enumerate(text.splitlines(), 1):
        opened = FENCE.match(line)
        if fence:
            if opened and opened.group(1) == fence:
                fence = None
            continue
        if opened:
            fence = opened.group(1)
            continue
        yield number, re.sub(r"(`+)(.+?)\1", "", line)


def slug(heading):
    """The anchor a Markdown renderer gives a heading: lower case, markup and
    punctuation dropped, spaces made hyphens."""
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", heading)
    text = re.sub(r"[`*_]|<[^>]+>", "", text).strip().lower()
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(path):
    seen = {}
    found = set()
    for _, line in prose_lines(path.read_text(encoding="utf-8")):
        found.update(HTML_ANCHOR.findall(line))
        heading = HEADING.match(line)
        if not heading:
            continue
        base = slug(heading.group(1))
        count = seen.get(base, 0)
        seen[base] = count + 1
        found.add(base if count == 0 else f"{base}-{count}")
    return found


def targets(line):
    for pattern in (INLINE, DEFINITION, HTML):
        for match in pattern.finditer(line):
            yield match.group(1).strip("<>")


def broken_links(root, pages):
    """(page relative to root, line, target, why) for each link that leads
    nowhere."""
    root = pathlib.Path(root).resolve()
    broken = []
    for page in pages:
        page = (root / page).resolve()
        where = page.relative_to(root).as_posix()
        for number, line in prose_lines(page.read_text(encoding="utf-8")):
            for target in targets(line):
                if re.match(r"[a-zA-Z][a-zA-Z0-9+.-]*:", target) or target.startswith("//"):
                    continue
                path_part, _, fragment = target.partition("#")
                path_part = urllib.parse.unquote(path_part)
                destination = (page.parent / path_part).resolve() if path_part else page
                if not destination.exists():
                    broken.append((where, number, target, "no such file"))
                elif root not in destination.parents and destination != root:
                    broken.append((where, number, target, "outside the project"))
                elif fragment and destination.suffix == ".md":
                    if urllib.parse.unquote(fragment) not in anchors(destination):
                        broken.append((where, number, target, "no such heading"))
    return broken


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = pathlib.Path(argv[1])
    pages = argv[2:]
    if not pages:
        pages = [name for name in ("README.md", "CONTRIBUTING.md") if (root / name).exists()]
        pages += sorted(path.relative_to(root).as_posix() for path in (root / "docs").glob("*.md"))
    if not pages:
        print(f"doc_links: no pages under {root}", file=sys.stderr)
        return 2
    broken = broken_links(root, pages)
    for where, number, target, why in broken:
        print(f"{where}:{number}: {target}: {why}")
    print(f"doc_links: {len(pages)} pages, {len(broken)} broken links")
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
