#!/usr/bin/env bash
# The game on GNOME's compositor, which offers no server-side decorations: a
# mutter, in a D-Bus session and runtime folder of its own, showing its output
# in a window on a virtual X display (nested), runs the game, which asks for
# no decoration of the compositor's, keeps a fixed size (so that mutter offers
# no maximise) and draws its own title bar: its buffers are the window's own
# bar taller than they are on a compositor that draws the bar, and a
# screenshot of mutter's output shows that bar, once, above the dealt table.
# Usage: tests/mutter.sh PROGRAM [SHOTS_DIR]
# (needs mutter, dbus, xvfb, imagemagick)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
shots=$(realpath -m "${2:-$(dirname "$program")/mutter}")

fail() {
  echo "mutter: $*" >&2
  exit 1
}

source "$here/game_window.sh"
source "$here/wayland_window.sh"
command -v dbus-run-session >/dev/null || fail "dbus-run-session is missing"
private_x_display "$0" "$program" "$shots"
private_session "$0" "$program" "$shots"
mkdir -p "$shots"

private_runtime
socket=druvelo-mutter-$$
command -v mutter >/dev/null || fail "mutter is missing"
# Its settings from memory, so that no user's settings are read or written.
env -u QT_QPA_PLATFORM DISPLAY="$xdisplay" GSETTINGS_BACKEND=memory \
  mutter --nested --wayland --no-x11 --wayland-display "$socket" >"$shots/mutter.log" 2>&1 &
compositor=$!
wait_until 150 0.1 test -S "$runtime/$socket" || fail "mutter did not start: $(tail -n 5 "$shots/mutter.log")"

run_game "$program" "$socket" "$shots/game.log" || fail "the game ended on mutter"
offers_decorations "$shots/game.log" && fail "mutter offers server-side decorations"
grep -q 'get_toplevel_decoration' "$shots/game.log" && fail "the window asks mutter for a decoration"
fixed_window "$shots/game.log" || fail "the window is not of fixed size without Qt's frame"
menu=$((height - own_bar_height - client_height))
echo "mutter: the window's buffers are $width x $height: its own bar, $own_bar_height pixels, a menu bar of $menu"
[ "$menu" -gt 0 ] && [ "$menu" -lt "$own_bar_height" ] || fail "the window draws no title bar of its own"

# Mutter's output, as large as its window on the X display.
shot=$shots/mutter.png
output=$(xwininfo -display "$xdisplay" -root -children | sed -n 's/.*"mutter.*: *() *\([0-9]*x[0-9]*\)+.*/\1/p' | head -n 1)
[ -n "$output" ] || fail "mutter shows no output window"
output_shot "$output+0+0" "$shot" || fail "no screenshot of mutter's output"
shows_deal "$shot" || fail "the screenshot shows no deal ($shot)"
read -r x y <<<"$(window_corner "$shot")"
own_title_bar_once "$shot" "$x" "$y" || fail "the window does not show its own title bar once ($shot)"

stop_game
echo "mutter: the window's own title bar, no maximise"
