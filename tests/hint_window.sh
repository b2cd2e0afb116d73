#!/usr/bin/env bash
# The hint key on the real window: the game on a virtual X display with a
# private D-Bus session and accessibility bus; H typed into the window after
# the deal and again at the second chance to raise, each hint read from the
# status bar through the bus and checked against druvelo-odds advise for the
# cards on the table.
# Usage: tests/hint_window.sh BUILD_DIR   (run under xvfb-run)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/game_window.sh"
source "$here/accessibility_bus.sh"
private_session "$0" "$@"
build=$(cd "$1" && pwd)
cd "$build"
fail() {
  echo "hint window: $*" >&2
  exit 1
}

start_accessibility_bus || fail "the accessibility bus did not start"
start_game env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=dummy ./druvelo || fail "the window did not appear"
trap bus_cleanup EXIT

/usr/bin/python3 "$here/hint_client.py" "$window" "$build/druvelo-odds" || fail "the hints did not match druvelo-odds advise"
alive || fail "the game ended during the turn"
echo "hint window: both hints as druvelo-odds advises, and the prompt back"
