#!/usr/bin/python3
"""The table's keys typed on one keyboard layout, read back through the
accessibility bus.

The keys are typed as X keycodes, the physical keys whatever the layout
prints on them: 10 to 12 the number row's first three, 56 the US B, 43 the US
H, 42 the US G. First the combinations with Ctrl, Alt and Meta, which must
leave the table alone; then the number row's first key, the second with
Shift and the third without, which mark the first three cards; B, which
raises the bet to 2; H, which shows a hint in the status bar. With --menu it
then opens the Help menu with Alt and the H key, and closes it with Esc. With
--about KEYCODE, for a Latin layout, it chooses About in that menu with the
key that prints A (38 on a US keyboard, 24 on AZERTY) instead, and comes back
with Esc: the menus' letters are the layout's own. Usage: layout_client.py
WINDOW PID [--menu | --about KEYCODE]. Exits non-zero on any miss. Debian's
python3-pyatspi, run by /usr/bin/python3."""

import subprocess
import sys

import pyatspi

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from accessibility_client import dealt_table, find, label_starting, pump  # noqa: E402

NUMBER_ROW = ["10", "11", "12"]
B, H = "56", "43"


def fail(message):
    print("layout client: " + message, file=sys.stderr)
    sys.exit(1)


def typed(window, *keys):
    """Types physical keys through XTEST into the window, given the focus."""
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, stderr=subprocess.DEVNULL)
    subprocess.run(["xdotool", "key", "--delay", "60"] + list(keys), check=True, stderr=subprocess.DEVNULL)


def marked(player):
    return [card.getState().contains(pyatspi.STATE_CHECKED) for card in player]


def main():
    window, pid = sys.argv[1], int(sys.argv[2])
    menu = sys.argv[3:4] in (["--menu"], ["--about"])
    about_key = sys.argv[4] if sys.argv[3:4] == ["--about"] else None
    frame, table, player = dealt_table(pid)

    # Each of these would mark a card, raise the bet or ask for a hint if the
    # table took it. The first plain key after them is handled after them.
    typed(window, "ctrl+" + NUMBER_ROW[0], "alt+" + NUMBER_ROW[1], "super+" + NUMBER_ROW[2],
          "ctrl+shift+" + NUMBER_ROW[0], "ctrl+" + B, "alt+" + B, "ctrl+" + H, "super+" + H)
    typed(window, NUMBER_ROW[0])
    if not pump(3, lambda: marked(player)[0]):
        fail("the number row's first key did not mark the first card; marked: %r" % marked(player))
    if marked(player) != [True, False, False, False, False]:
        fail("a key with Ctrl, Alt or Meta marked a card: %r" % marked(player))
    if label_starting(frame, "Bet: 1") is None:
        fail("a key with Ctrl, Alt or Meta raised the bet")
    if label_starting(frame, "Hint: ") is not None:
        fail("a key with Ctrl or Meta asked for a hint")

    typed(window, "shift+" + NUMBER_ROW[1], NUMBER_ROW[2])
    if not pump(3, lambda: marked(player)[:3] == [True, True, True]):
        fail("the number row's second key with Shift and third without did not mark their cards: %r"
             % marked(player))
    typed(window, B)
    if not pump(3, lambda: label_starting(frame, "Bet: 2") is not None):
        fail("the key that prints B (or stands in its place) did not raise the bet")
    typed(window, H)
    if not pump(15, lambda: label_starting(frame, "Hint: ") is not None):
        fail("the key that prints H (or stands in its place) showed no hint")
    print("layout client: cards 1 to 3 marked, bet 2, " + label_starting(frame, "Hint: ").name)

    if not menu:
        return
    about = find(frame, pyatspi.ROLE_MENU_ITEM, "About")
    typed(window, "alt+" + H)
    if not pump(3, lambda: about.getState().contains(pyatspi.STATE_SHOWING)):
        fail("Alt and the H key did not open the Help menu")
    if not about_key:
        typed(window, "Escape")
        if not pump(3, lambda: not about.getState().contains(pyatspi.STATE_SHOWING)):
            fail("Esc did not close the Help menu")
        print("layout client: Alt+H opened the Help menu")
        return
    typed(window, about_key)
    if not pump(3, lambda: not table.getState().contains(pyatspi.STATE_SHOWING)):
        fail("the key that prints A did not choose About")
    typed(window, "Escape")
    if not pump(3, lambda: table.getState().contains(pyatspi.STATE_SHOWING)):
        fail("Esc did not bring the table back from About")
    print("layout client: Alt+H, then A, opened About; Esc the table again")


main()
