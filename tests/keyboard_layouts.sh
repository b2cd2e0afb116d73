#!/usr/bin/env bash
# The table's keys on the real X server under each keyboard layout, each the
# only layout configured (setxkbmap): the game started afresh on it, the
# intro clicked away, and physical keys typed into the window; what they did
# is read through a private accessibility bus (tests/layout_client.py). On
# the Latin layouts the menus' letters, as each layout prints them, open
# Help and About. In "ru,us" Russian is the active group.
# Usage: tests/keyboard_layouts.sh BUILD_DIR [LAYOUT...]
# (run under xvfb-run with -noreset: the X server keeps the layout between
# its clients)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/game_window.sh"
source "$here/accessibility_bus.sh"
private_session "$0" "$@"
build=$(cd "$1" && pwd)
shift
layouts=("$@")
[ ${#layouts[@]} -gt 0 ] || layouts=(us fr de ru ua ara tr ru,us)
cd "$build"
fail() {
  echo "keyboard layouts: $*" >&2
  exit 1
}

start_accessibility_bus || fail "the accessibility bus did not start"
for layout in "${layouts[@]}"; do
  setxkbmap -display "$DISPLAY" "$layout" || fail "setxkbmap refused $layout"
  [ "$(setxkbmap -display "$DISPLAY" -query | awk '$1 == "layout:" { print $2 }')" = "$layout" ] ||
    fail "the X server's layout is not $layout alone"
  start_game env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=dummy LANGUAGE=en LANG=C.UTF-8 ./druvelo ||
    fail "the window did not appear on $layout"
  trap bus_cleanup EXIT
  # A click ends the intro.
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
  # About through the key that prints A, where the layout has one; beside
  # US, Alt and the Russian layout's H key still open Help, as Qt finds the
  # menu's letter in the Latin group.
  menu=()
  case "$layout" in us | de | tr) menu=(--about 38) ;; fr) menu=(--about 24) ;; ru,us) menu=(--menu) ;; esac
  /usr/bin/python3 "$here/layout_client.py" "$window" "$game" "${menu[@]}" || fail "on $layout"
  alive || fail "the game ended on $layout"
  kill "$game"
  wait "$game" 2>/dev/null || true
  echo "keyboard layouts: $layout: every table key, and none with Ctrl, Alt or Meta"
done
