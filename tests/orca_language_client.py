#!/usr/bin/python3
"""Plays one turn of the running game by keys while Orca listens, on a
desktop of another language, and checks that Orca said the deal and the
showdown in that language, with its own voice set to it.

Arguments: the game's X window, Orca's debug log (written line by line), the
game's translation file of the language (i18n/druvelo_LANG.ts) and the
language's code as speech-dispatcher takes it ("de"). The sentences Orca must
say are made from that file's translations and what the game shows on the
accessibility bus (Debian's python3-pyatspi); the keys are typed through
XTEST. Exits non-zero on any miss."""

import re
import subprocess
import sys
import unicodedata
import xml.etree.ElementTree as ET

import pyatspi

from accessibility_client import descendants, find_app, pump  # noqa: E402

WINDOW, LOG, TS, LANGUAGE = sys.argv[1:5]
LINE = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*)'(\s*\[?\{.*\}\]?)?$")


def fail(message):
    print("orca language client: " + message, file=sys.stderr)
    for text in said()[-20:]:
        print("  %r" % text, file=sys.stderr)
    sys.exit(1)


def load(path):
    """The file's translations by context and source text."""
    texts = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = [form.text for form in translation.findall("numerusform")]
            texts[(name, message.findtext("source"), message.findtext("comment"))] = \
                forms or translation.text
    return texts


TEXTS = load(TS)


def tr(context, source, comment=None):
    text = TEXTS.get((context, source, comment))
    if not text or isinstance(text, list):
        fail("%s: %r has no translation in %s" % (context, source, TS))
    return text


def arg(template, *values):
    """Fills %1, %2 ... as Qt's QString::arg does here: each in turn."""
    for number, value in enumerate(values, 1):
        template = template.replace("%%%d" % number, str(value))
    return template


def as_sentence(text):
    """A phrase as the game speaks it: ending as a sentence ends."""
    if text and unicodedata.category(text[-1]) == "Po":
        return text
    return arg(tr("TGameAnnouncer", "%1."), text)


def said():
    texts = []
    with open(LOG, errors="replace") as log:
        for line in log:
            match = LINE.match(line)
            if match:
                texts.append(match.group(1))
    return texts


def hear(expected, since, seconds=20):
    if not pump(seconds, lambda: any(expected in text for text in said()[since:])):
        fail("Orca did not say %r" % expected)
    print("orca language client: heard %r" % expected)


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True, stderr=subprocess.DEVNULL)
    pump(0.4)


def label(frame, template):
    prefix = template.split("%1")[0]
    for node in descendants(frame):
        if node.getRole() == pyatspi.ROLE_LABEL and node.name.startswith(prefix):
            return node.name[len(prefix):]
    fail("no label %r on the bus" % template)


def main():
    cards = {tr("CardName", source) for (context, source, _) in TEXTS if context == "CardName"}
    if not pump(30, lambda: find_app() is not None):
        fail("the game is not on the accessibility bus")
    app = find_app()
    frame = next(n for n in descendants(app) if n.getRole() == pyatspi.ROLE_FRAME)
    table_name = tr("TGameAccessibility", "Table")
    table = next((n for n in descendants(frame) if n.getRole() == pyatspi.ROLE_PANEL and n.name == table_name),
                 None)
    if table is None:
        fail("no table named %r on the bus" % table_name)
    between = tr("TGameAnnouncer", ", ", "between cards")

    # The deal: the player's cards by their names in the language.
    hear(arg(tr("TGameAnnouncer", "Your cards: %1."), "").rstrip("."), 0, 40)
    if not pump(5, lambda: all(table[i].name in cards for i in range(7, 12))):
        fail("the cards on the bus are not named in the language: %r" % [table[i].name for i in range(7, 12)])
    player = [table[i].name for i in range(7, 12)]
    hear(arg(tr("TGameAnnouncer", "Your cards: %1."), between.join(player)), 0)
    money = int(label(frame, tr("TGameAccessibility", "Your money: %1")))
    hear(arg(tr("TGameAnnouncer", "Bet %1, money %2."), 1, money), 0)
    hear(as_sentence(tr("TFrameGame", "Select cards and/or accept")), 0)

    # Accept twice: no card exchanged, then the dealer's turn and the showdown.
    since = len(said())
    key("Return")
    hear(tr("TGameAnnouncer", "You keep your cards."), since)
    hear(as_sentence(tr("TFrameGame", "Increase bet and/or accept")), since)
    since = len(said())
    key("Return")
    dealer_hand = tr("TGameAccessibility", "Dealer's hand: %1").split("%1")[0]
    if not pump(20, lambda: table[5].name.startswith(dealer_hand)):
        fail("no showdown on the table")
    dealer_rank = table[5].name[len(dealer_hand):]
    player_rank = table[6].name[len(tr("TGameAccessibility", "Your hand: %1").split("%1")[0]):]
    categories = {tr("HandCategory", source) for (context, source, _) in TEXTS if context == "HandCategory"}
    if dealer_rank not in categories or player_rank not in categories:
        fail("the hands are not named in the language: %r, %r" % (dealer_rank, player_rank))
    dealer = [table[i].name for i in range(5)]
    money = int(label(frame, tr("TGameAccessibility", "Your money: %1")))
    bank = int(label(frame, tr("TGameAccessibility", "Bank: %1")))
    # The result comes first, as the game says it: a sentence of its own.
    showdown = [arg(tr("TGameAnnouncer", "%1 Dealer: %2, %3. You: %4. Money %5, bank %6."),
                    as_sentence(tr("TFrameGame", result)), dealer_rank, between.join(dealer), player_rank, money, bank)
                for result in ("You win!", "Dealer wins!", "It's a draw!")]
    if not pump(20, lambda: any(sentence in text for sentence in showdown for text in said()[since:])):
        fail("Orca did not say the showdown, one of %r" % showdown)
    line = next(text for text in said()[since:] if any(sentence in text for sentence in showdown))

    # Orca's own voice speaks the language: where its log tells what it set
    # and what speech-dispatcher answered, both are the language.
    with open(LOG, errors="replace") as log:
        voice = re.findall(r"(?:ORCA|SD) rate [^\n]*?language ([\w-]+)", log.read())
    if any(language.split("-")[0] != LANGUAGE for language in voice):
        fail("Orca's voice was set to %r, not %r" % (sorted(set(voice)), LANGUAGE))
    print("orca language client: the deal and the showdown were said in %s: %r" % (LANGUAGE, line))


main()
