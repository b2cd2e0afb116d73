#!/usr/bin/python3
"""Plays one turn of the running game through the accessibility bus.

Finds the game's window, reads the ten cards after the deal, marks a card,
presses Bet and Accept through their actions, and waits for the result's
event at the showdown and for the next deal. With --keys WINDOW it plays the
turn with keys typed into that X window instead, reads the same things back
through the bus, and ends the game with Alt+G and X (Game > Exit). Exits non-zero on any miss. Debian's python3-pyatspi,
run by /usr/bin/python3."""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

CARD = re.compile(r"^(Ace|Two|Three|Four|Five|Six) of (diamonds|clubs|hearts|spades)$")
RESULTS = {"You win!", "Dealer wins!", "It's a draw!"}
heard = []


def fail(message):
    print("accessibility client: " + message, file=sys.stderr)
    sys.exit(1)


def pump(seconds, until=lambda: False):
    """Lets events arrive for a while, or until a condition holds."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if until():
            return True
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)


def listen(event):
    try:
        role = event.source.getRole()
        name = event.source.name
    except Exception:  # the object may be gone already
        return
    said = event.any_data if isinstance(event.any_data, str) else None
    heard.append((event.type, role, name, event.detail1, said))


def announces(app):
    """Whether the game says its sentences through Qt's announcements (Qt
    6.8 on), rather than through notifications that show."""
    version = tuple(int(part) for part in app.toolkitVersion.split(".")[:2])
    return version >= (6, 8)


def descendants(node):
    try:
        for child in node:
            if child is None:
                continue
            yield child
            yield from descendants(child)
    except Exception:
        return


def find_app(pid=None):
    """The game on the bus; with a process id, that process's game, where
    one that has ended may still be listed."""
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.name.lower() == "druvelo" and pid in (None, app.get_process_id()):
                return app
        except Exception:  # an application leaving the bus
            continue
    return None


def find(root, role, name=None):
    for node in descendants(root):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    return None


def label_starting(frame, prefix):
    """The label whose text begins so: a prompt or hint in the status bar,
    the bet."""
    for node in descendants(frame):
        if node.getRole() == pyatspi.ROLE_LABEL and node.name.startswith(prefix):
            return node
    return None


def dealt_table(pid=None):
    """The window, its table and the player's five cards once the cards are
    dealt and the player is asked to choose; fails if that does not come."""
    if not pump(20, lambda: find_app(pid) is not None):
        fail("the game is not on the accessibility bus")
    frame = find(find_app(pid), pyatspi.ROLE_FRAME, "Druvelo")
    table = find(frame, pyatspi.ROLE_PANEL, "Table") if frame else None
    if table is None:
        fail("no window with a table")
    player = [table[i] for i in range(7, 12)]
    if not pump(30, lambda: all(CARD.match(card.name) for card in player)
                and label_starting(frame, "Select cards and/or accept") is not None):
        fail("no deal")
    return frame, table, player


def press(node):
    action = node.queryAction()
    if action.nActions < 1:
        fail(node.name + " has no action")
    action.doAction(0)


def typed(window, *keys):
    """Types keys as a keyboard does (XTEST) into the window, given the focus."""
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, stderr=subprocess.DEVNULL)
    for key in keys:
        subprocess.run(["xdotool", "key", key], check=True, stderr=subprocess.DEVNULL)
        pump(0.3)


def main():
    keys = sys.argv[2] if len(sys.argv) > 2 and sys.argv[1] == "--keys" else None
    for event in ("object:state-changed:showing", "object:state-changed:checked",
                  "object:property-change:accessible-name", "object:announcement"):
        pyatspi.Registry.registerEventListener(listen, event)

    app = None
    if not pump(20, lambda: find_app() is not None):
        fail("the game is not on the accessibility bus")
    app = find_app()
    frame = find(app, pyatspi.ROLE_FRAME, "Druvelo")
    if frame is None:
        fail("no window named Druvelo")
    table = find(frame, pyatspi.ROLE_PANEL, "Table")
    if table is None:
        fail("no table")
    if table.childCount != 12:
        fail("the table has %d children, not 12" % table.childCount)
    dealer = [table[i] for i in range(5)]
    player = [table[i] for i in range(7, 12)]

    # The intro runs five seconds, the dealing one more.
    def dealt():
        return all(CARD.match(card.name) for card in player)
    if not pump(30, dealt):
        fail("no dealt cards: " + ", ".join(card.name for card in player))
    names = [card.name for card in dealer + player]
    print("accessibility client: cards after the deal: " + "; ".join(names))
    if any(name != "Face-down card" for name in names[:5]):
        fail("the dealer's cards should be face down")
    for card in player:
        if card.getRole() != pyatspi.ROLE_CHECK_BOX:
            fail("a player's card is not a check box")
        extents = card.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if (extents.width, extents.height) != (50, 70):
            fail("a card is %dx%d on screen" % (extents.width, extents.height))

    bet = find(frame, pyatspi.ROLE_PUSH_BUTTON, "Bet")
    accept = find(frame, pyatspi.ROLE_PUSH_BUTTON, "Accept")
    money = next((node for node in descendants(frame)
                  if node.getRole() == pyatspi.ROLE_LABEL and node.name.startswith("Your money: ")), None)
    if bet is None or accept is None or money is None:
        fail("no Bet or Accept button, or no money")
    # The minimum bet is taken; Bet raises it to 2 and takes one more.
    after_bet = "Your money: %d" % (int(money.name.split(": ")[1]) - 1)
    if keys:
        # Tab puts the ring on the first card, Space marks it, 2 marks the
        # second, B bets, and Shift+Tab takes the ring round to Accept.
        typed(keys, "Tab", "space", "2")
        if not player[0].getState().contains(pyatspi.STATE_FOCUSED):
            fail("Tab did not give the first card the focus")
        if not pump(3, lambda: all(c.getState().contains(pyatspi.STATE_CHECKED) for c in player[:2])):
            fail("Space and 2 did not mark the first two cards")
        typed(keys, "b", "shift+Tab")
        if not accept.getState().contains(pyatspi.STATE_FOCUSED):
            fail("Shift+Tab from the first card did not reach Accept")
    else:
        press(player[1])
        if not pump(3, lambda: player[1].getState().contains(pyatspi.STATE_CHECKED)):
            fail("the second card did not become checked")
        press(bet)
    if not pump(3, lambda: any(e[0].startswith("object:state-changed:checked") and e[3] == 1 for e in heard)):
        fail("no event for the marked card")
    if find(frame, pyatspi.ROLE_LABEL, "Bet: 2") is None or money.name != after_bet:
        fail("after Bet the bet and the money read %r, %r" % (find(frame, pyatspi.ROLE_LABEL, "Bet: 2"), money.name))
    if not pump(3, lambda: any(e[0].startswith("object:property-change:accessible-name")
                               and e[2] == after_bet for e in heard)):
        fail("no event for the money's change")

    press(accept) if not keys else typed(keys, "Return")
    if not pump(10, lambda: find(frame, pyatspi.ROLE_LABEL, "Increase bet and/or accept") is not None):
        fail("no prompt to raise after the exchange")
    press(accept) if not keys else typed(keys, "Return")

    # The showdown is said in a sentence that begins with the result: an
    # announcement, or before Qt had them, a notification that shows.
    def sentences():
        if announces(app):
            return [e[4] for e in heard if e[0] == "object:announcement" and e[4]]
        return [e[2] for e in heard if e[0].startswith("object:state-changed:showing")
                and e[1] == pyatspi.ROLE_NOTIFICATION and e[3] == 1]

    def results():
        return [text for text in sentences() if text.startswith(tuple(RESULTS))]
    if not pump(15, results):
        fail("no result at the showdown; heard: %r" % heard[-10:])
    print("accessibility client: heard the result: " + results()[0])
    if announces(app) and find(frame, pyatspi.ROLE_NOTIFICATION) is not None:
        fail("a notification beside Qt's announcements")
    hands = [node.name for node in (table[5], table[6])]
    if not all(name.startswith(("Dealer's hand: ", "Your hand: ")) for name in hands):
        fail("the hand names are not readable: %r" % hands)
    print("accessibility client: " + "; ".join(hands))

    # The next turn deals again.
    if not pump(10, lambda: player[0].name == "Face-down card"):
        fail("the next turn did not begin")
    if not pump(10, dealt):
        fail("the next deal did not come")
    print("accessibility client: the next deal: " + "; ".join(card.name for card in player))

    if keys:
        # Alt+G opens the Game menu, with its New and Exit.
        exit_item = find(frame, pyatspi.ROLE_MENU_ITEM, "Exit")
        if exit_item is None or exit_item.getState().contains(pyatspi.STATE_SHOWING):
            fail("the Game menu's Exit is missing, or showing before Alt+G")
        typed(keys, "alt+g")
        if not pump(3, lambda: exit_item.getState().contains(pyatspi.STATE_SHOWING)):
            fail("Alt+G did not open the Game menu")
        # X is Exit's mnemonic: the game ends, and the test sees it end well.
        typed(keys, "x")
        print("accessibility client: Alt+G opened the Game menu, X chose Exit")


if __name__ == "__main__":
    main()
