#!/usr/bin/env bash
# The whole program through the desktop's accessibility bus, as a screen
# reader meets it: a private D-Bus session and accessibility bus, the game
# with Qt's AT-SPI bridge on, and a client that reads the cards, marks one,
# presses Bet and Accept through their actions and hears the result; then
# the next turn played with keys alone, read back through the bus, and the
# game ended from the keyboard (Alt+G, X) with its clean-up under the bridge.
# Usage: tests/accessibility.sh BUILD_DIR   (run under xvfb-run)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/game_window.sh"
source "$here/accessibility_bus.sh"
private_session "$0" "$@"
build=$(cd "$1" && pwd)
cd "$build"
fail() {
  echo "accessibility: $*" >&2
  exit 1
}

start_accessibility_bus || fail "the accessibility bus did not start"

# start_game sets its own trap; ours must still run at the end.
start_game env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=dummy ./druvelo || fail "the window did not appear"
trap bus_cleanup EXIT

/usr/bin/python3 "$here/accessibility_client.py" || fail "the client did not play the turn through the bus"
alive || fail "the game ended during the turn"
# The next turn with the keyboard alone, read back through the bus.
/usr/bin/python3 "$here/accessibility_client.py" --keys "$window" || fail "the turn played with keys went wrong"
for _ in $(seq 40); do
  alive || break
  sleep 0.25
done
alive && fail "Alt+G, X did not end the program"
status=0
wait "$game" || status=$?
game=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "accessibility: cards read, a card marked, Bet and Accept pressed, the result heard; the same with keys; Game > Exit by keys"
