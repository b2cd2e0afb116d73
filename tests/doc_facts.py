"""Facts that the manual pages and the pages hold for the code, checked
against the code so that neither drifts from the other:

- every environment variable a program reads (Qt's and SDL's calls, and the
  SDL hints it sets that a user's variable still wins over) is named in the
  ENVIRONMENT section of its manual page;
- every key the game handles (its key bindings, the menus' shortcuts and
  letters, the keys of the text screens) is in the KEYS section of
  druvelo(6);
- every command and option a program parses is in its manual page, and
  every page has an EXIT STATUS section;
- the version lives in project() alone: the manual pages and the metainfo
  take it at configure time, the Debian changelog's latest entry equals it,
  and no other file spells it out; a manual page read from the source tree
  shows no placeholder, and the built one names the version in its footer;
- the sounds druvelo-data(6) says the game needs are the ones it decodes;
- the README's first screen gives the command that plays and the one that
  tests, and both are there to run;
- every test that ctest knows is described in docs/testing.md;
- the strategy table in docs/odds-and-strategy.md is what druvelo-odds
  prints, so that a change of a rule shows there.

Usage: doc_facts.py SOURCE_DIR [BUILD_DIR]; with BUILD_DIR the test names
are asked of ctest there, and the table of the druvelo-odds built there.
Prints each fault and exits 1 when there is one.
"""

import os
import pathlib
import re
import subprocess
import sys

# The programs, with the folders whose code runs in each.
PROGRAMS = {
    "druvelo": ["app", "game", "screens", "sound", "archive", "engine"],
    "druvelo-odds": ["tools/odds", "engine"],
    "druvelo-data": ["tools/data", "archive"],
}
SDL_HINTS = pathlib.Path("/usr/include/SDL2/SDL_hints.h")
CATALOGUES = (".po", ".pot", ".ts")

ENV_CALL = re.compile(
    r'\b(?:qgetenv|qEnvironmentVariable\w*|qputenv|getenv|secure_getenv|SDL_getenv)\(\s*"([^"]+)"'
)
# A literal that can only be the name of a variable: the sound servers' and
# the toolkits' own prefixes.
ENV_LITERAL = re.compile(
    r'"(PULSE_PROP_[A-Za-z0-9_.]+|(?:PIPEWIRE|SDL|QT|XDG|WAYLAND)_[A-Z0-9_]+)"'
)
TRANSLATION_MARK = re.compile(r'QT_TRANSLATE_NOOP\(\s*"[^"]*"\s*,\s*"[^"]*"\s*\)')
HINT_SET = re.compile(
    r"SetHint\w*\(\s*(SDL_HINT_\w+)\s*,[^;]*?(SDL_HINT_(?:DEFAULT|NORMAL|OVERRIDE))?\s*\)\s*;"
)
HINT_DEFINE = re.compile(r'#define\s+(SDL_HINT_\w+)\s+"([^"]+)"')

OPTION = re.compile(r'"(-{1,2}[a-z][a-z-]*)"')
COMMAND = re.compile(r'\bcommand\s*==\s*"([a-z]+)"')
KEY = re.compile(r"Qt::Key_(\w+)")
SHORTCUT = re.compile(r"QKeySequence\(\s*Qt::(CTRL|ALT|SHIFT)\s*\|\s*Qt::Key_(\w+)\s*\)")
MENU = re.compile(r'addMenu\(\s*(?:\w+\(\s*)?"([^"]*)"')
ACTION = re.compile(r'addAction\(\s*(?:\w+\(\s*)?"([^"]*)"')
# A sound the game decodes from data.dat, as its table of sounds names it,
# and a sound file as a page names it.
SOUND_ROW = re.compile(r'\{\s*"([\w-]+\.(?:wav|ogg))"')
SOUND_NAMED = re.compile(r"\b[\w-]+\.(?:wav|ogg)\b")
# A configure-time placeholder, which a reader of the source page would see.
PLACEHOLDER = re.compile(r"@[A-Z][A-Z0-9_]*@")
# The README's commands to play and to test, and how many of its lines a
# newcomer sees before scrolling.
FRONT_DOOR = ("scripts/run", "scripts/test")
FIRST_SCREEN = 25
# Qt's names of keys, as a player reads them.
KEY_NAMES = {"Escape": "Esc", "Backtab": "Shift+Tab", "PageUp": "Page Up", "PageDown": "Page Down"}


def sources(root, folders):
    text = []
    for folder in folders:
        for path in sorted((root / folder).glob("*")):
            if path.suffix in (".cpp", ".h"):
                text.append(path.read_text(encoding="utf-8"))
    return "\n".join(text)


def roff_text(page):
    """The page's words as a reader sees them: macros, quotes and escapes gone."""
    lines = []
    for line in page.splitlines():
        if line.startswith('.\\"'):
            continue
        line = re.sub(r"^\.(?:B|BR|I|IR|RB|RI|BI|IB|TP|PP|SH|SS|TH)\b ?", "", line)
        line = line.replace("\\-", "-").replace("\\&", "").replace("\\~", " ").replace('"', "")
        lines.append(line)
    return "\n".join(lines)


def section(page, name):
    """The text of one .SH section of a manual page, or None."""
    heading = r"^\.SH \"?" + re.escape(name) + r"\"?\n"
    match = re.search(heading + r"(.*?)(?=^\.SH |\Z)", page, re.M | re.S)
    return roff_text(match.group(1)) if match else None


def hint_names(header):
    return dict(HINT_DEFINE.findall(header))


def environment_read(code, hints):
    """The variables the code reads, itself or through SDL's hints."""
    # A text marked for translation is no variable, whatever it looks like.
    code = TRANSLATION_MARK.sub("", code)
    names = set(ENV_CALL.findall(code)) | set(ENV_LITERAL.findall(code))
    for hint, priority in HINT_SET.findall(code):
        # A hint set with the override priority ignores the user's variable.
        if priority != "SDL_HINT_OVERRIDE" and hint in hints:
            names.add(hints[hint])
    return names


def keys_handled(code):
    """The keys as the manual page must spell them."""
    keys = set()
    shortcuts = {(mod, key) for mod, key in SHORTCUT.findall(code)}
    for mod, key in shortcuts:
        keys.add(mod.capitalize() + "+" + KEY_NAMES.get(key, key))
    shortcut_keys = {key for _, key in shortcuts}
    for key in KEY.findall(code):
        if key not in shortcut_keys:
            keys.add(KEY_NAMES.get(key, key))
    for caption in MENU.findall(code):
        if "&" in caption:
            keys.add("Alt+" + caption[caption.index("&") + 1].upper())
    for caption in ACTION.findall(code):
        if "&" in caption:
            keys.add(caption[caption.index("&") + 1].upper())
    return keys


def key_named(key, text):
    if re.search(r"(?<![\w+])" + re.escape(key) + r"(?![\w+])", text):
        return True
    # A row of keys, "1 to 5".
    if key.isdigit():
        rows = re.findall(r"\b(\d)\s+to\s+(\d)\b", text)
        return any(int(low) <= int(key) <= int(high) for low, high in rows)
    return False


def page_faults(name, page, code, hints):
    faults = []
    if section(page, "EXIT STATUS") is None:
        faults.append(f"{name}(6) has no EXIT STATUS section")
    words = roff_text(page)
    for argument in sorted(set(OPTION.findall(code)) | set(COMMAND.findall(code)) | {"--help"}):
        if not re.search(r"(?<![\w-])" + re.escape(argument) + r"(?![\w-])", words):
            faults.append(f"{name}(6) does not name {argument}")
    environment = section(page, "ENVIRONMENT") or ""
    for variable in sorted(environment_read(code, hints)):
        if variable not in environment:
            faults.append(
                f"{name} reads {variable}, which {name}(6) does not name under ENVIRONMENT"
            )
    return faults


def key_faults(page, code):
    keys = section(page, "KEYS")
    if keys is None:
        return ["druvelo(6) has no KEYS section"]
    return [
        f"the game handles {key}, which druvelo(6) does not name under KEYS"
        for key in sorted(keys_handled(code))
        if not key_named(key, keys)
    ]


def version_faults(root, build=None):
    faults = []
    cmake = (root / "CMakeLists.txt").read_text(encoding="utf-8")
    version = re.search(r"project\(\s*\w+\s+VERSION\s+([0-9.]+)", cmake).group(1)
    changelog = (root / "dist" / "changelog").read_text(encoding="utf-8")
    latest = re.match(r"\S+ \(([^)]+)\)", changelog)
    if not latest or latest.group(1) != version:
        faults.append(f"dist/changelog's latest entry is not version {version} of CMakeLists.txt")
    for page in sorted((root / "dist").glob("*.6")):
        for placeholder in sorted(set(PLACEHOLDER.findall(page.read_text(encoding="utf-8")))):
            faults.append(f"dist/{page.name} shows {placeholder} to a reader of the source tree")
        built = build / "dist" / page.name if build else None
        if built and built.exists():
            footer = built.read_text(encoding="utf-8").splitlines()[0]
            if f'"Druvelo {version}"' not in footer:
                faults.append(
                    f"the built {page.name} does not name version {version} in its footer"
                )
    for metainfo in sorted((root / "dist").glob("*.metainfo.xml")):
        if 'version="@PROJECT_VERSION@"' not in metainfo.read_text(encoding="utf-8"):
            faults.append(f"dist/{metainfo.name}: its release does not take @PROJECT_VERSION@")
    spelled = re.compile(r"(?<![\w.])" + re.escape(version) + r"(?![\w.])")
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith((".git", "build"))]
        for file in files:
            path = pathlib.Path(folder, file)
            relative = path.relative_to(root).as_posix()
            # A translation catalogue's header names the version it was
            # extracted from, which tells translators, not players.
            if relative in ("CMakeLists.txt", "dist/changelog") or path.suffix in CATALOGUES:
                continue
            try:
                text = path.read_text(encoding="utf-8")
            except (UnicodeDecodeError, OSError):
                continue
            if spelled.search(text):
                faults.append(
                    f"{relative} spells out the version {version}, which lives in CMakeLists.txt"
                )
    return faults


def sound_faults(page, code):
    """druvelo-data(6)'s list of the sounds the game needs, against the game's."""
    decoded = set(SOUND_ROW.findall(code))
    named = set(SOUND_NAMED.findall(roff_text(page)))
    return [
        f"the game decodes {name}, which druvelo-data(6) does not list"
        for name in sorted(decoded - named)
    ] + [
        f"druvelo-data(6) lists {name}, which the game does not decode"
        for name in sorted(named - decoded)
    ]


def readme_faults(root):
    """The two commands a newcomer needs, where the README's reader first looks."""
    first_screen = "\n".join(
        (root / "README.md").read_text(encoding="utf-8").splitlines()[:FIRST_SCREEN]
    )
    faults = []
    for command in FRONT_DOOR:
        if not re.search(r"`" + re.escape(command) + r"`", first_screen):
            faults.append(f"README.md does not name `{command}` in its first {FIRST_SCREEN} lines")
        elif not os.access(root / command, os.X_OK):
            faults.append(f"README.md names `{command}`, which is not a program of the tree")
    return faults


def test_faults(root, build):
    listed = subprocess.run(
        ["ctest", "-N", "--test-dir", str(build)], capture_output=True, text=True, check=True
    ).stdout
    names = re.findall(r"^\s*Test\s+#\d+: (\S+)", listed, re.M)
    testing = (root / "docs" / "testing.md").read_text(encoding="utf-8")
    described = set(re.findall(r"`([^`\s]+)`", testing))
    return [
        f"ctest runs {name}, which docs/testing.md does not describe"
        for name in names
        if name not in described
    ]


def strategy_faults(root, build):
    odds = build / "druvelo-odds"
    if not odds.exists():
        return []
    printed = subprocess.run(
        [str(odds), "strategy", "--text"], capture_output=True, text=True, check=True
    ).stdout
    page = (root / "docs" / "odds-and-strategy.md").read_text(encoding="utf-8")
    table = re.search(r"^## The strategy table\n.*?^```\n(.*?)^```", page, re.M | re.S)
    if not table or table.group(1).strip() != printed.strip():
        return [
            "docs/odds-and-strategy.md: the strategy table is not what "
            "`druvelo-odds strategy --text` prints"
        ]
    return []


def all_faults(root, build=None):
    hints = hint_names(SDL_HINTS.read_text(encoding="utf-8")) if SDL_HINTS.exists() else {}
    faults = []
    for program, folders in PROGRAMS.items():
        page = (root / "dist" / f"{program}.6").read_text(encoding="utf-8")
        code = sources(root, folders)
        faults += page_faults(program, page, code, hints)
        if program == "druvelo":
            faults += key_faults(page, code)
    faults += sound_faults(
        (root / "dist" / "druvelo-data.6").read_text(encoding="utf-8"), sources(root, ["game"])
    )
    faults += version_faults(root, build) + readme_faults(root)
    if build:
        faults += test_faults(root, build) + strategy_faults(root, build)
    return faults


def main(argv):
    root = pathlib.Path(argv[1])
    build = pathlib.Path(argv[2]) if len(argv) > 2 else None
    faults = all_faults(root, build)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
