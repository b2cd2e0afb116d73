#!/usr/bin/env bash
# The game on GNOME's compositor, which offers no server-side decorations: a
# headless mutter, in a D-Bus session and runtime folder of its own, runs the
# game, which asks for no decoration of the compositor's, keeps a fixed size
# (so that mutter offers no maximise) and draws its own title bar: its buffers
# are the window's own bar taller than they are on a compositor that draws
# the bar.
# Usage: tests/mutter.sh PROGRAM [LOG_DIR]
# (needs mutter, dbus)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
logs=$(realpath -m "${2:-$(dirname "$program")/mutter}")

fail() {
  echo "mutter: $*" >&2
  exit 1
}

source "$here/game_window.sh"
source "$here/wayland_window.sh"
command -v dbus-run-session >/dev/null || fail "dbus-run-session is missing"
private_session "$0" "$program" "$logs"
mkdir -p "$logs"

private_runtime
socket=druvelo-mutter-$$
command -v mutter >/dev/null || fail "mutter is missing"
# Its settings from memory, so that no user's settings are read or written.
env -u QT_QPA_PLATFORM GSETTINGS_BACKEND=memory \
  mutter --headless --wayland --no-x11 --virtual-monitor 1024x768 --wayland-display "$socket" \
  >"$logs/mutter.log" 2>&1 &
compositor=$!
wait_until 150 0.1 test -S "$runtime/$socket" || fail "mutter did not start: $(tail -n 5 "$logs/mutter.log")"

run_game "$program" "$socket" "$logs/game.log" || fail "the game ended on mutter"
offers_decorations "$logs/game.log" && fail "mutter offers server-side decorations"
grep -q 'get_toplevel_decoration' "$logs/game.log" && fail "the window asks mutter for a decoration"
fixed_window "$logs/game.log" || fail "the window is not of fixed size without Qt's frame"
menu=$((height - own_bar_height - client_height))
echo "mutter: the window's buffers are $width x $height: its own bar, $own_bar_height pixels, a menu bar of $menu"
[ "$menu" -gt 0 ] && [ "$menu" -lt "$own_bar_height" ] || fail "the window draws no title bar of its own"

stop_game
echo "mutter: the window's own title bar, no maximise"
