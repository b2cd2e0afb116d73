#!/usr/bin/env bash
# The window opens centred on the screen as a whole, frame and title bar
# included: on a virtual X display of its own, first bare (the window alone
# is centred, as there is no frame), then under a real window manager,
# openbox, which this script starts and stops. The client and the frame are
# read from the X server: xwininfo gives the client, _NET_FRAME_EXTENTS the
# frame around it.
# Usage: tests/window_centred.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
cd "$build"
source "$here/game_window.sh"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime HOME=$runtime XDG_CONFIG_HOME=$runtime/config
xvfb="" wm="" game=""
cleanup() {
  local pid
  for pid in $game $wm $xvfb; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$runtime"
}
trap cleanup EXIT

fail() {
  echo "window centred: $*" >&2
  exit 1
}

# The server picks a display number that is free and writes it.
Xvfb -displayfd 3 -screen 0 1280x800x24 -noreset -nolisten tcp 3>"$runtime/display" 2>"$runtime/xvfb.log" &
xvfb=$!
wait_until 100 0.1 test -s "$runtime/display" || fail "Xvfb did not start: $(cat "$runtime/xvfb.log")"
export DISPLAY=:$(head -n 1 "$runtime/display")
read -r screenWidth screenHeight < <(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')

# The client's corner and size, and the frame's extents (0 without a frame).
measure() {
  local info extents
  info=$(xwininfo -id "$window")
  clientX=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$info")
  clientY=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info")
  clientW=$(awk '/Width:/ { print $2 }' <<<"$info")
  clientH=$(awk '/Height:/ { print $2 }' <<<"$info")
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^[^=]*= //p')
  left=0 right=0 top=0 bottom=0
  [ -z "$extents" ] || IFS=', ' read -r left right top bottom <<<"$extents"
  now="$clientX $clientY $clientW $clientH $left $right $top $bottom"
}

# Starts the game, waits until its window stands still (and, with a window
# manager, has its frame), and checks the frame's centre against the
# screen's within 2 pixels.
check_centred() {
  local what=$1 framed=$2 before="" now="" frameX frameY frameW frameH dx dy
  start_game ./druvelo || fail "$what: the window did not appear"
  trap cleanup EXIT
  # Of the program's windows of that name, the one mapped on the screen:
  # beside it Qt keeps a hidden 1 x 1 leader window.
  for _ in $(seq 50); do
    window=$(xdotool search --onlyvisible --pid "$game" --name '^Druvelo$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "$what: the window was not mapped"
  for _ in $(seq 50); do
    sleep 0.2
    measure
    if [ "$now" = "$before" ] && { [ "$framed" = no ] || [ "$top" -gt 0 ]; }; then break; fi
    before=$now
  done
  [ "$now" = "$before" ] || fail "$what: the window did not settle ($now)"
  if [ "$framed" = yes ]; then
    [ "$top" -gt "$bottom" ] || fail "$what: no title bar in the frame ($now)"
  else
    [ "$top$left$right$bottom" = 0000 ] || fail "$what: a frame without a window manager ($now)"
  fi
  frameX=$((clientX - left)) frameY=$((clientY - top))
  frameW=$((clientW + left + right)) frameH=$((clientH + top + bottom))
  # Twice the distance between the centres, so that it stays whole.
  dx=$((2 * frameX + frameW - screenWidth))
  dy=$((2 * frameY + frameH - screenHeight))
  echo "window centred: $what: frame ${frameW}x${frameH} at $frameX,$frameY on ${screenWidth}x${screenHeight}"
  [ "${dx#-}" -le 4 ] && [ "${dy#-}" -le 4 ] ||
    fail "$what: the frame's centre is $((dx / 2)),$((dy / 2)) pixels off the screen's"
  kill "$game"
  wait "$game" 2>/dev/null || true
  game=""
}

check_centred "bare display" no

openbox --config-file /etc/xdg/openbox/rc.xml --sm-disable >"$runtime/openbox.log" 2>&1 &
wm=$!
wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until 100 0.1 wm_up || fail "openbox did not start: $(cat "$runtime/openbox.log")"
check_centred "under openbox" yes
echo "window centred: bare and framed"
