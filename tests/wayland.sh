#!/usr/bin/env bash
# The game as a native client of a headless Wayland compositor: it stays up
# through the intro and the first deal without a platform warning, its window
# carries the desktop entry's id, it is drawn with its own title bar and no
# frame of Qt's (whose title bar would offer a maximise button), and a
# screenshot of the compositor's output shows the table with the dealt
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

runtime=$(mktemp -d)
chmod 700 "$runtime"
compositor=""
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$compositor" ] && kill "$compositor" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$runtime HOME=$runtime
unset DISPLAY
socket=druvelo-wayland

# The screenshooter is only offered by a compositor started with --debug.
weston --backend=headless-backend.so --use-pixman --socket=$socket --width=800 --height=600 \
  --idle-time=0 --debug >"$shots/weston.log" 2>&1 &
compositor=$!
wait_until 100 0.1 test -S "$runtime/$socket" || fail "weston did not start: $(tail -n 5 "$shots/weston.log")"

# Started from an unrelated directory, as a desktop might; the protocol log
# shows what the window tells the compositor.
(cd "$runtime" && WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland SDL_AUDIODRIVER=dummy \
  WAYLAND_DEBUG=client exec "$program") 2>"$shots/game.log" &
game=$!

# The intro runs 5.2 s and the dealing 1.2 s.
sleep 9
alive || fail "the game ended on Wayland: $(grep -v '^\[' "$shots/game.log" | tail -n 5)"
# Everything the program or Qt printed, without the protocol log.
grep -v '^\[' "$shots/game.log" >"$shots/messages.log" || true
if [ -s "$shots/messages.log" ]; then
  cat "$shots/messages.log" >&2
  fail "the game printed warnings on Wayland"
fi
grep -q 'xdg_toplevel@[0-9]*\.set_app_id("druvelo")' "$shots/game.log" ||
  fail "the window's application id is not the desktop entry's, druvelo"

# Qt's own frame would widen every buffer by its borders and put a maximise
# button in its title bar: the window's buffers are exactly its 410 pixels
# wide, its own title bar (minimise and close) included.
widths=$(grep -o 'wl_shm_pool@[0-9]*\.create_buffer([^)]*)' "$shots/game.log" | awk -F', ' '{ print $3 }' | sort -u)
[ "$widths" = 410 ] || fail "the window is drawn with a frame of Qt's (buffer widths: $(echo $widths))"

rm -f "$shots"/wayland-screenshot*.png
(cd "$shots" && WAYLAND_DISPLAY=$socket timeout 20 weston-screenshooter) ||
  fail "weston-screenshooter failed"
shot=$(ls "$shots"/wayland-screenshot*.png | head -n 1)
mv "$shot" "$shots/table.png"
shot=$shots/table.png

# The table's green fills most of the 410 x 310 screen area, and the dealt
# cards show white faces.
count() { # colour test as an -fx expression
  convert "$shot" -fx "$1" -format '%[fx:int(mean*w*h+0.5)]' info:
}
table=$(count '(abs(r*255-82)<2&&abs(g*255-119)<2&&abs(b*255-88)<2)?1:0')
faces=$(count '(r>0.95&&g>0.95&&b>0.95)?1:0')
echo "wayland: $table table pixels, $faces white pixels"
[ "$table" -gt 40000 ] || fail "no table in the screenshot ($shot)"
[ "$faces" -gt 5000 ] || fail "no dealt cards in the screenshot ($shot)"

kill "$game"
wait "$game" 2>/dev/null || true
game=""
echo "wayland: intro, deal and table seen on the compositor"

DRUVELO_WAYLAND_FALLBACK=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$program" "$shots"
