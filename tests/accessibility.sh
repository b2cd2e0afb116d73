#!/usr/bin/env bash
# The whole program through the desktop's accessibility bus, as a screen
# reader meets it: a private D-Bus session and accessibility bus, the game
# with Qt's AT-SPI bridge on, and a client that reads the cards, marks one,
# presses Bet and Accept through their actions and hears the result; then
# the next turn played with keys alone, read back through the bus, and the
# game ended from the keyboard (Alt+G, X) with its clean-up under the bridge.
# Usage: tests/accessibility.sh BUILD_DIR   (run under xvfb-run)
set -euo pipefail
# A session bus of its own, gone when the test ends.
if [ -z "${DRUVELO_PRIVATE_SESSION:-}" ]; then
  DRUVELO_PRIVATE_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
here=$(cd "$(dirname "$0")" && pwd)
source "$here/game_window.sh"
build=$(cd "$1" && pwd)
cd "$build"

# Everything private: the runtime directory, the session bus, the
# accessibility bus and the registry that the bus starts.
runtime=$(mktemp -d)
chmod 0700 "$runtime"
export XDG_RUNTIME_DIR=$runtime HOME=$runtime
launcher=""
cleanup() {
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
  if [ -n "$launcher" ]; then
    # The launcher's accessibility bus, and the registry that bus started,
    # each stopped while its parent is there to reap it.
    local bus registry
    for bus in $(pgrep -P "$launcher" || true); do
      for registry in $(pgrep -P "$bus" || true); do kill "$registry" 2>/dev/null || true; done
      sleep 0.5
      kill "$bus" 2>/dev/null || true
    done
    sleep 0.5
    kill "$launcher" 2>/dev/null || true
  fi
  wait 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT
fail() {
  echo "accessibility: $*" >&2
  exit 1
}

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
# Asked without starting anything: a question to the bus itself would let
# D-Bus start a launcher of its own.
bus_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true"
}
wait_until 100 0.1 bus_up || fail "the accessibility bus did not start"

# start_game sets its own trap; ours must still run at the end.
start_game env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=dummy ./druvelo || fail "the window did not appear"
trap cleanup EXIT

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
