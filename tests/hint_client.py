#!/usr/bin/python3
"""The hint key on the running game, read through the accessibility bus.

After the deal it reads the five cards, types H into the window and checks
the status bar's hint against `druvelo-odds advise` for those cards; it then
follows the hint (marks the cards it names, accepts), types H at the second
chance to raise and checks that hint against `advise HAND --gave ... --got
...`; and it waits for the prompt to come back. Usage: hint_client.py WINDOW
ODDS_TOOL. Exits non-zero on any miss. Debian's python3-pyatspi, run by
/usr/bin/python3."""

import json
import re
import subprocess
import sys

import pyatspi

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from accessibility_client import CARD, dealt_table, fail, find, label_starting, press, pump, typed  # noqa: E402

VALUES = ["Ace", "Two", "Three", "Four", "Five", "Six"]
SUITS = ["diamonds", "clubs", "hearts", "spades"]
# The hint is shown for 250 ticks of 20 ms.
HINT_SECONDS = 5


def tool_card(name):
    """ "Two of clubs" as the odds tool writes it: "2c"."""
    value, suit = CARD.match(name).groups()
    return str(VALUES.index(value) + 1) + "dchs"[SUITS.index(suit)]


def advise(tool, arguments):
    run = subprocess.run([tool, "advise"] + arguments, capture_output=True, text=True)
    if run.returncode != 0:
        fail("advise %s: %s" % (" ".join(arguments), run.stderr))
    return json.loads(run.stdout)


def gain(value):
    text = "%+.2f" % value
    return "+0.00" if text == "-0.00" else text


def ask_hint(window, frame):
    typed(window, "h")
    label = None

    def shown():
        nonlocal label
        label = label_starting(frame, "Hint: ")
        return label is not None
    if not pump(15, shown):
        fail("no hint in the status bar after H")
    return label.name


def main():
    window, tool = sys.argv[1], sys.argv[2]
    frame, _, player = dealt_table()
    dealt = [tool_card(card.name) for card in player]

    # The choice of the exchange: the exchange advise rates best for a player
    # who raises afterwards; cards of equal value are alike to the rules.
    hint = ask_hint(window, frame)
    print("hint client: %s -> %s" % (" ".join(dealt), hint))
    best = advise(tool, dealt)["with_raise"]
    named = [i for i, card in enumerate(player) if card.name in hint]
    if sorted(dealt[i][0] for i in named) != sorted(card[0] for card in best["exchange"]):
        fail("the hint names %s, advise %s" % ([dealt[i] for i in named], best["exchange"]))
    if not re.search(r", gain %s on average\.$" % re.escape(gain(best["value_decimal"])), hint):
        fail("the hint's gain is not advise's %s" % best["value_decimal"])

    # Played as the hint says; then the second chance to raise.
    for i in named:
        press(player[i])
    accept = find(frame, pyatspi.ROLE_PUSH_BUTTON, "Accept")
    if not pump(3, lambda: all(player[i].getState().contains(pyatspi.STATE_CHECKED) for i in named)):
        fail("the hinted cards did not become marked")
    press(accept)
    if not pump(15, lambda: label_starting(frame, "Increase bet and/or accept") is not None):
        fail("no prompt to raise after the exchange")
    final = [tool_card(card.name) for card in player]
    gave = [dealt[i] for i in named]
    got = [final[i] for i in named]
    hint = ask_hint(window, frame)
    print("hint client: gave %s, got %s -> %s" % (gave, got, hint))
    after = advise(tool, dealt + ["--gave"] + gave + ["--got"] + got)
    # The turn's gain: advise's at a bet of 1 times the bet the hint leaves
    # on the table, 5 after a raise and the 1 placed at the deal otherwise.
    expected = "Hint: %s, gain %s on average." % ("raise to 5" if after["raise"] else "keep the bet",
                                                  gain(after["ev_decimal"] * (5 if after["raise"] else 1)))
    if hint != expected:
        fail("the hint reads %r, advise says %r" % (hint, expected))

    # Then the prompt again, exactly.
    if not pump(HINT_SECONDS + 10, lambda: label_starting(frame, "Hint: ") is None
                and label_starting(frame, "Increase bet and/or accept") is not None):
        fail("the prompt did not come back after the hint")
    print("hint client: the prompt is back")


main()
