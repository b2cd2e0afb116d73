#!/usr/bin/python3
"""Plays the running game by keys while Orca listens, and checks what Orca
said against what the game dealt, bet and showed.

Arguments: the game's X window, Orca's debug log (written line by line), the
recording of the speech (16 kHz mono, signed 16-bit) and the time it began.
The game's cards, money and hand names are read through the accessibility
bus (Debian's python3-pyatspi); the keys are typed through XTEST, as a
keyboard types them. Turn one is played with 1, B, H and Return alone, turn two
with Tab and Space; then F1 and the arrow keys read the help, Esc goes
back to the table, and Ctrl+N starts a new game. Exits non-zero on any miss. With --timings it also
prints how long each announcement takes to speak."""

import array
import ctypes
import datetime
import re
import subprocess
import sys
import time
from pathlib import Path

import pyatspi

from accessibility_client import announces, descendants, find_app, pump  # noqa: E402

WINDOW, LOG, RECORDING, RECORDING_START = sys.argv[1], sys.argv[2], sys.argv[3], float(sys.argv[4])
CARD = re.compile(r"^(Ace|Two|Three|Four|Five|Six) of (diamonds|clubs|hearts|spades)$")
RESULTS = ("You win!", "Dealer wins!", "It's a draw!")


def rule_constant(name):
    """A constant of the game's rules, as the engine states it."""
    rules = (Path(__file__).resolve().parent.parent / "engine" / "Rules.h").read_text()
    return int(re.search(rf"constexpr std::int32_t {name} = (\d+);", rules).group(1))


NEW_GAME = f"New game. Money {rule_constant('StartMoney')}, bank {rule_constant('StartBank')}."
# Orca may add the voice after the text.
LINE = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*)'(\s*\[?\{.*\}\]?)?$")
# Before Qt's announcements the game showed its sentences in notifications,
# and Orca named that role before the text; Qt's announcements it speaks by
# their words alone.
NOTICE = "notification "
role_word = NOTICE
# How the game's own sentences begin.
SENTENCE = re.compile(r"New game\.|Your cards: |Bet \d|New cards: |You keep |The dealer |Hint: |"
                      r"Increase bet|Select cards|You win!|Dealer wins!|It's a draw!|.* (un)?marked\.|.* not marked: ")


def is_sentence(text):
    """Whether an utterance is one of the game's own sentences."""
    return text.startswith(role_word) and SENTENCE.match(text[len(role_word):]) is not None


def fail(message):
    print("orca client: " + message, file=sys.stderr)
    for at, text in said()[-30:]:
        print("  %.2f %r" % (at, text), file=sys.stderr)
    sys.exit(1)


def said():
    """Every utterance so far: (seconds since the recording began, text)."""
    today = datetime.date.today()
    lines = []
    with open(LOG, errors="replace") as log:
        for line in log:
            match = LINE.match(line)
            if not match:
                continue
            hours, minutes, seconds, text, _ = match.groups()
            clock = datetime.datetime.combine(today, datetime.time(int(hours), int(minutes))).timestamp()
            lines.append((clock + float(seconds) - RECORDING_START, text))
    return lines



def hear(expected, since, seconds=15, once=False):
    """Waits for an utterance after the first `since` that contains the text;
    once: and for a moment more, in which the text is not said again."""
    found = []

    def heard():
        found[:] = [text for _, text in said()[since:] if expected in text]
        return bool(found)
    if not pump(seconds, heard):
        fail("Orca did not say %r" % expected)
    if once:
        pump(1.0)
        times = sum(text.count(expected) for _, text in said()[since:])
        if times != 1:
            fail("Orca said %r %d times" % (expected, times))
    return found[0]


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True, stderr=subprocess.DEVNULL)
        pump(0.4)


def label(frame, prefix):
    for node in descendants(frame):
        if node.getRole() == pyatspi.ROLE_LABEL and node.name.startswith(prefix):
            return node.name[len(prefix):]
    return None


class Table:
    def __init__(self):
        if not pump(30, lambda: find_app() is not None):
            fail("the game is not on the accessibility bus")
        app = find_app()
        global role_word
        role_word = "" if announces(app) else NOTICE
        self.frame = next(n for n in descendants(app) if n.getRole() == pyatspi.ROLE_FRAME)
        self.table = next(n for n in descendants(self.frame)
                          if n.getRole() == pyatspi.ROLE_PANEL and n.name == "Table")

    def player(self):
        return [self.table[i].name for i in range(7, 12)]

    def dealer(self):
        return [self.table[i].name for i in range(5)]

    def dealt(self):
        return all(CARD.match(name) for name in self.player())

    def money(self):
        return int(label(self.frame, "Your money: ")), int(label(self.frame, "Bank: "))


def wait_deal(table, since):
    hear("Your cards: ", since, 40)
    if not pump(5, table.dealt):
        fail("no deal: %r" % table.player())
    cards = table.player()
    hear("Your cards: %s." % ", ".join(cards), since, once=True)
    money, _ = table.money()
    hear("Bet 1, money %d." % money, since)
    hear("Select cards and/or accept.", since)
    return cards


def exchange_heard(table, since, slot, before):
    if not pump(5, lambda: table.player()[slot - 1] != before):
        fail("card %d was not exchanged" % slot)
    hear("New cards: %d, %s." % (slot, table.player()[slot - 1]), since, once=True)
    hear("Increase bet and/or accept.", since)


def showdown_heard(table, since):
    hear("The dealer ", since, once=True)
    if not pump(10, lambda: table.table[5].name.startswith("Dealer's hand: ")):
        fail("no showdown on the table")
    dealer_rank = table.table[5].name[len("Dealer's hand: "):]
    player_rank = table.table[6].name[len("Your hand: "):]
    dealer = table.dealer()
    money, bank = table.money()
    line = hear("Dealer: %s, %s. You: %s. Money %d, bank %d." % (dealer_rank, ", ".join(dealer), player_rank,
                                                                  money, bank), since)
    result = [r for r in RESULTS if line.startswith(role_word + r)]
    if not result:
        fail("the showdown did not begin with the result: %r" % line)
    count = sum(text.count(result[0]) for _, text in said()[since:])
    if count != 1:
        fail("the result was said %d times" % count)
    print("orca client: heard " + line)
    return dealer_rank, player_rank


def first_focus_heard():
    """The table's first focus, before any key: the table said once, by
    name, with where the player is said no more than once, and none of the
    containers around it."""
    before = [text for _, text in said()]
    focus = [text for text in before if not is_sentence(text)]
    named = [text for text in focus if "Table" in text]
    where = re.compile(r"money \d+, bank \d+\.", re.IGNORECASE)
    doubled = [text for text in before if len(where.findall(text)) > 1]
    if len(named) != 1 or doubled or len([t for t in focus if where.search(t)]) > 1 \
            or any("layered pane" in text for text in before):
        fail("the table's first focus was said as %r" % focus)
    print("orca client: the table's first focus: %r" % focus)


def play_by_keys(table, since):
    cards = wait_deal(table, since)
    print("orca client: turn by keys, dealt " + ", ".join(cards))
    first_focus_heard()
    mark = len(said())
    key("1")
    hear("%s marked." % cards[0], mark, once=True)
    money, _ = table.money()
    bet = len(said())
    key("b")
    hear("Bet 2, money %d." % (money - 1), bet, once=True)
    hint_heard(table)
    swap = len(said())
    key("Return")
    exchange_heard(table, swap, 1, cards[0])
    key("Return")
    dealer_rank, player_rank = showdown_heard(table, swap)
    # The next deal may be said while flat review reads.
    after = len(said())
    flat_review(table, 8, [dealer_rank, player_rank])
    return after


def hint_heard(table):
    """H: the hint the status bar shows is said, once."""
    asked = len(said())
    key("h")
    heard = hear("Hint: ", asked)
    shown = label(table.frame, "Hint: ")
    if shown is None or "Hint: " + shown not in heard:
        fail("Orca said %r, the status bar shows %r" % (heard, shown))
    pump(1.0)
    times = sum(1 for _, text in said()[asked:] if "Hint: " in text)
    if times != 1:
        fail("the hint was said %d times" % times)
    print("orca client: H heard as " + heard)


def flat_review(table, line, words):
    """Orca's flat review, from the top of the window line by line, reads
    what the table shows now: each of the words in the lines it says."""
    start = len(said())
    subprocess.run(["xdotool", "keydown", "Insert", "key", "KP_Home", "keyup", "Insert"], check=True)
    for _ in range(line):
        subprocess.run(["xdotool", "key", "KP_Page_Up"], check=True)
        time.sleep(0.12)
    pump(1.5)
    review = " ".join(text for _, text in said()[start:])
    print("orca client: flat review read: " + review)
    missing = [word for word in words if word not in review]
    if missing:
        fail("flat review did not read %r" % missing)


def play_by_tab(table, since):
    cards = wait_deal(table, since)
    print("orca client: turn by Tab and Space, dealt " + ", ".join(cards))
    focus = len(said())
    key("Tab")
    hear(cards[0], focus)
    mark = len(said())
    key("space")
    hear("%s marked." % cards[0], mark, once=True)
    key("Tab", "Tab", "Tab", "Tab", "Tab")
    money, _ = table.money()
    bet = len(said())
    key("space")
    hear("Bet 2, money %d." % (money - 1), bet, once=True)
    key("Tab")
    swap = len(said())
    key("space")
    exchange_heard(table, swap, 1, cards[0])
    key("space")
    showdown_heard(table, swap)


def help_and_back(table):
    """F1 puts the focus on the help text, and Down reads it line by line;
    Esc goes back to the table, and the money is said. Answers
    what went wrong with the help, if anything; fails at once if Esc does."""
    key("F1")
    text = None
    for node in descendants(table.frame):
        try:
            if node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_DOCUMENT_TEXT) and \
                    node.getState().contains(pyatspi.STATE_SHOWING):
                body = node.queryText()
                text = body.getText(0, body.characterCount)
        except Exception:
            continue
    problem = None if text else "no help text after F1"
    plain = " ".join((text or "").split())

    def whole(line):
        return len(line.split()) > 2 and line in plain
    # The help has empty lines between its paragraphs: of six lines down,
    # at least three are lines of words, each read whole, the first of them
    # at the first Down.
    pump(2)
    before = len(said())
    for _ in range(6 if text else 0):
        key("Down")
    pump(2)
    lines = [" ".join(t.split()) for _, t in said()[before:]]
    read = [line for line in lines if whole(line)]
    if text and (len(read) < 3 or not lines or not whole(lines[0])):
        problem = "Down did not read the help line by line: %r" % lines
    if not problem:
        print("orca client: F1 and Down read the help line by line")
    back = len(said())
    key("Escape")
    # Where the player is, or with Qt's announcements the latest sentence
    # said meanwhile, which tells the money too.
    money, bank = table.money()
    hear("money %d" % money, back)
    print("orca client: Esc back to the table: " + " ".join(t for _, t in said()[back:]))
    return problem


def heard_aloud():
    """Whether the recording of the speech holds more than silence."""
    samples = array.array("h")
    with open(RECORDING, "rb") as raw:
        samples.frombytes(raw.read())
    return any(abs(sample) > 1000 for sample in samples)


def timings():
    """How long each announcement Orca said takes to speak: the length of the
    sound that libespeak-ng (the engine of speech-dispatcher's espeak-ng
    module) makes for the whole utterance, the role's name that Orca puts
    first included, at speech-dispatcher's normal rate, which that module
    turns into 170 words a minute."""
    engine = ctypes.CDLL("libespeak-ng.so.1")
    synchronous, rate_parameter, words_a_minute, utf8 = 2, 1, 170, 1
    sample_rate = engine.espeak_Initialize(synchronous, 0, None, 0)
    if sample_rate <= 0:
        fail("espeak-ng did not start")
    samples = [0]
    callback_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_int, ctypes.c_void_p)
    count = callback_type(lambda wav, n, events: samples.__setitem__(0, samples[0] + max(n, 0)) or 0)
    engine.espeak_SetSynthCallback(count)
    engine.espeak_SetParameter(rate_parameter, words_a_minute, 0)
    for _, text in said():
        if not is_sentence(text):
            continue
        samples[0] = 0
        data = text.encode()
        engine.espeak_Synth(data, len(data) + 1, 0, 1, 0, utf8, None, None)
        print("orca client: %5.2f s  %s" % (samples[0] / sample_rate, text[len(role_word):]))


def main():
    table = Table()
    turn = play_by_keys(table, 0)
    play_by_tab(table, turn)
    empty = [text for _, text in said() if not text.strip() or text.strip() in ("notification", "notification.")]
    if empty:
        fail("empty utterances: %r" % empty)
    if not role_word and any(text.startswith(NOTICE) for _, text in said()):
        fail("a sentence said as a notification beside Qt's announcements")
    if not heard_aloud():
        fail("nothing reached the sound server")
    if "--timings" in sys.argv:
        timings()
    problem = help_and_back(table)
    fresh = len(said())
    key("ctrl+n")
    hear(NEW_GAME, fresh, once=True)
    print("orca client: Ctrl+N heard as a new game")
    if problem:
        fail(problem)


main()
