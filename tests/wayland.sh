#!/usr/bin/env bash
# The game as a native client of a headless Wayland compositor: it stays up
# through the intro and the first deal without a platform warning, its window
# carries the desktop entry's id, and, since weston offers no server-side
# decorations, it is drawn with its own title bar and no frame of Qt's (whose
# title bar would offer a maximise button) at a fixed size; a screenshot of
# the compositor's output shows that bar, once, and the table with the dealt
# cards. Then the fallback: on a Wayland desktop whose compositor
# does not answer, the game opens its window on X11.
# Usage: tests/wayland.sh PROGRAM [SHOTS_DIR]
# (needs weston, qt6-wayland, xvfb, xdotool and imagemagick)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
shots=$(realpath -m "${2:-$(dirname "$program")/wayland}")
mkdir -p "$shots"
source "$here/game_window.sh"
source "$here/wayland_window.sh"

fail() {
  echo "wayland: $*" >&2
  exit 1
}

# The fallback half runs inside its own virtual X display (see the end).
if [ "${DRUVELO_WAYLAND_FALLBACK:-}" = 1 ]; then
  cd "$shots"
  unset QT_QPA_PLATFORM
  WAYLAND_DISPLAY=druvelo-no-compositor XDG_SESSION_TYPE=wayland SDL_AUDIODRIVER=dummy \
    start_game "$program" 2>"$shots/fallback.log" || fail "no X11 window when the compositor is missing"
  kill $game
  echo "wayland: the X11 fallback opened the window"
  exit 0
fi

private_runtime
socket=druvelo-weston-$$

# The screenshooter is only offered by a compositor started with --debug.
weston --backend=headless-backend.so --use-pixman --socket=$socket --width=800 --height=600 \
  --idle-time=0 --debug >"$shots/weston.log" 2>&1 &
compositor=$!
wait_until 100 0.1 test -S "$runtime/$socket" || fail "weston did not start: $(tail -n 5 "$shots/weston.log")"

run_game "$program" "$socket" "$shots/game.log" || fail "the game ended on Wayland"
# Everything the program or Qt printed, without the protocol log.
grep -v '^\[' "$shots/game.log" >"$shots/messages.log" || true
if [ -s "$shots/messages.log" ]; then
  cat "$shots/messages.log" >&2
  fail "the game printed warnings on Wayland"
fi
logged "$shots/game.log" xdg_toplevel 'set_app_id("druvelo")' ||
  fail "the window's application id is not the desktop entry's, druvelo"

# Qt's own frame would widen every buffer by its borders and put a maximise
# button in its title bar: the window's buffers are exactly its 410 pixels
# wide, its own title bar (minimise and close) included, and it asks for no
# decoration of the compositor's.
offers_decorations "$shots/game.log" && fail "weston offers server-side decorations"
fixed_window "$shots/game.log" || fail "the window is not of fixed size without Qt's frame"

rm -f "$shots"/wayland-screenshot*.png
(cd "$shots" && WAYLAND_DISPLAY=$socket timeout 20 weston-screenshooter) ||
  fail "weston-screenshooter failed"
shot=$(ls "$shots"/wayland-screenshot*.png | head -n 1)
mv "$shot" "$shots/table.png"
shot=$shots/table.png

shows_deal "$shot" || fail "the screenshot shows no deal ($shot)"

# Where weston put the window, from its scene graph.
read -r x y < <(WAYLAND_DISPLAY=$socket timeout 20 weston-debug scene-graph 2>/dev/null |
  grep -A 1 "top-level window 'Druvelo'" | sed -n 's/.*position: (\([0-9]*\), \([0-9]*\)).*/\1 \2/p') || true
[ -n "${x:-}" ] || fail "weston's scene graph has no window Druvelo"
own_title_bar_once "$shot" "$x" "$y" || fail "the window does not show its own title bar once ($shot)"

stop_game
echo "wayland: intro, deal and table seen on the compositor"

DRUVELO_WAYLAND_FALLBACK=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$program" "$shots"
