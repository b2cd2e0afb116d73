#!/usr/bin/env bash
# The table's keys on a Wayland compositor that holds its own keymap: KDE's
# kwin_wayland, configured for one layout alone (its kxkbrc), shows its
# output in a window on a virtual X display and takes that window's key
# presses as the keyboard's physical keys; so the keys typed there with
# xdotool reach the game as the compositor's layout makes them, whatever the
# X display's own layout. Each layout gets a fresh compositor and game; what
# the keys did is read through a private accessibility bus
# (tests/layout_client.py), as on X. On AZERTY, Alt+H and the key that prints
# A there open About, which shows that the compositor's layout is the one in
# use.
# Usage: tests/keyboard_layouts_kwin.sh BUILD_DIR [LAYOUT...]
# (needs kwin-wayland, kwin-style-breeze, dbus, xvfb, at-spi2-core)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/game_window.sh"
source "$here/wayland_window.sh"
source "$here/accessibility_bus.sh"
fail() {
  echo "keyboard layouts on kwin: $*" >&2
  exit 1
}
command -v dbus-run-session >/dev/null || fail "dbus-run-session is missing"
private_x_display "$0" "$@"
private_session "$0" "$@"
build=$(cd "$1" && pwd)
shift
layouts=("$@")
[ ${#layouts[@]} -gt 0 ] || layouts=(fr ru)
logs=$build/keyboard-layouts-kwin
mkdir -p "$logs"
cd "$build"

start_accessibility_bus || fail "the accessibility bus did not start"
compositor=""
stop_all() {
  [ -n "$compositor" ] && kill "$compositor" 2>/dev/null || true
  bus_cleanup
}
trap stop_all EXIT
# The installed compositor carries a file capability that a container cannot
# grant; a plain copy has none and runs.
kwin=$(command -v kwin_wayland) || fail "kwin_wayland is missing (package kwin-wayland)"
cp "$kwin" "$runtime/kwin_wayland"
mkdir -p "$HOME/.config"

for layout in "${layouts[@]}"; do
  printf '[Layout]\nLayoutList=%s\nUse=true\n' "$layout" >"$HOME/.config/kxkbrc"
  socket=druvelo-kwin-keys-$$-$layout
  env -u QT_QPA_PLATFORM DISPLAY="$xdisplay" XDG_CONFIG_HOME="$HOME/.config" \
    "$runtime/kwin_wayland" --x11-display "$xdisplay" --socket "$socket" --width 1024 --height 768 \
    --no-lockscreen --no-global-shortcuts --no-kactivities >"$logs/kwin-$layout.log" 2>&1 &
  compositor=$!
  wait_until 150 0.1 test -S "$runtime/$socket" ||
    fail "kwin_wayland did not start: $(tail -n 5 "$logs/kwin-$layout.log")"
  # KWin names its output window "KDE Wayland Compositor (SOCKET) - ..."
  # (5.27); it is the one window on this display.
  output=""
  for _ in $(seq 50); do
    output=$(xwininfo -display "$xdisplay" -root -children | awk '/Wayland Compositor/ { print $1; exit }')
    [ -n "$output" ] && break
    sleep 0.1
  done
  [ -n "$output" ] || fail "no window of KWin's output on the X display"

  # The intro runs its five seconds: a click would have to find the window
  # inside KWin's output first.
  (WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=dummy \
    LANGUAGE=en LANG=C.UTF-8 exec ./druvelo) 2>"$logs/game-$layout.log" &
  game=$!
  menu=()
  [ "$layout" = fr ] && menu=(--about 24)
  /usr/bin/python3 "$here/layout_client.py" "$output" "$game" "${menu[@]}" || fail "on $layout"
  alive || fail "the game ended on $layout"
  kill "$game"
  wait "$game" 2>/dev/null || true
  kill "$compositor"
  wait "$compositor" 2>/dev/null || true
  compositor=""
  echo "keyboard layouts on kwin: $layout: every table key, and none with Ctrl, Alt or Meta"
done
