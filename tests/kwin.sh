#!/usr/bin/env bash
# The game on KDE's compositor, which draws its clients' title bars: a
# kwin_wayland, in a D-Bus session and runtime folder of its own, showing its
# output in a window on a virtual X display, answers the window's request for
# a frame with server-side decorations, and the window then draws no title bar
# of its own. KWin's own view of the window (through its scripting) has the
# caption, minimise and close, and no maximise for the fixed size; a
# screenshot of KWin's output shows its bar above the game's menu bar and no
# second bar.
# Usage: tests/kwin.sh PROGRAM [SHOTS_DIR]
# (needs kwin-wayland, kwin-style-breeze, dbus, xvfb, imagemagick)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
shots=$(realpath -m "${2:-$(dirname "$program")/kwin}")

fail() {
  echo "kwin: $*" >&2
  exit 1
}

source "$here/game_window.sh"
source "$here/wayland_window.sh"
command -v dbus-run-session >/dev/null || fail "dbus-run-session is missing"
private_x_display "$0" "$program" "$shots"
private_session "$0" "$program" "$shots"
mkdir -p "$shots"

private_runtime
socket=druvelo-kwin-$$

# The installed compositor carries a file capability that a container cannot
# grant; a plain copy has none and runs.
kwin=$(command -v kwin_wayland) || fail "kwin_wayland is missing (package kwin-wayland)"
cp "$kwin" "$runtime/kwin_wayland"
# Scripts' print() reaches the compositor's log through its scripting category.
env -u QT_QPA_PLATFORM DISPLAY="$xdisplay" QT_LOGGING_RULES='kwin_scripting.debug=true' \
  "$runtime/kwin_wayland" --x11-display "$xdisplay" --socket "$socket" --width 1024 --height 768 \
  --no-lockscreen --no-global-shortcuts --no-kactivities >"$shots/kwin.log" 2>&1 &
compositor=$!
wait_until 150 0.1 test -S "$runtime/$socket" || fail "kwin_wayland did not start: $(tail -n 5 "$shots/kwin.log")"

run_game "$program" "$socket" "$shots/game.log" || fail "the game ended on KWin"

offers_decorations "$shots/game.log" || fail "KWin did not offer server-side decorations"
logged "$shots/game.log" zxdg_toplevel_decoration_v1 'configure(2)' ||
  fail "KWin did not decorate the window (no configure(2) of its decoration)"
fixed_window "$shots/game.log" || fail "the window is not of fixed size"

# KWin's own view of the window.
# KWin 6 renamed the list of windows (clientList in 5.27) and tells where the
# window's own area lies (5.27 only where its buffer lies, the same there).
cat >"$runtime/window.js" <<'JS'
const windows = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (let i = 0; i < windows.length; ++i) {
  const w = windows[i], frame = w.frameGeometry, client = w.clientGeometry || w.bufferGeometry;
  print("druvelo-window", w.caption, w.maximizable, w.minimizable, w.closeable, w.noBorder,
        frame.x, frame.y, frame.width, frame.height, client.x, client.y, client.width, client.height);
}
JS
dbus-send --session --print-reply --dest=org.kde.KWin /Scripting org.kde.kwin.Scripting.loadScript \
  string:"$runtime/window.js" string:druvelo-window >/dev/null || fail "KWin refused the script"
dbus-send --session --print-reply --dest=org.kde.KWin /Scripting org.kde.kwin.Scripting.start >/dev/null
wait_until 50 0.1 grep -q 'druvelo-window Druvelo ' "$shots/kwin.log" || fail "KWin's script saw no window Druvelo"
read -r maximizable minimizable closeable noBorder fx fy fwidth fheight cx cy cwidth cheight \
  <<<"$(grep -a -m 1 -o 'druvelo-window Druvelo .*' "$shots/kwin.log" | cut -d' ' -f3-)"
echo "kwin: KWin frames the window at $fx,$fy, $fwidth x $fheight, the window's own area at $cx,$cy," \
  "$cwidth x $cheight: maximizable=$maximizable minimizable=$minimizable closeable=$closeable noBorder=$noBorder"
[ "$maximizable" = false ] || fail "KWin offers to maximise the window"
[ "$minimizable $closeable $noBorder" = "true true false" ] || fail "KWin's frame lacks minimise or close"
[ "$cwidth x $cheight" = "$width x $height" ] || fail "KWin holds the window at $cwidth x $cheight, its buffers $width x $height"
# Breeze on KWin 5.27 draws no side borders; on KWin 6 a line of a pixel
# runs round the frame.
side=$((cx - fx))
bar=$((cy - fy))
[ "$bar" -gt "$side" ] || fail "KWin draws no title bar above the window"

# The screenshot: KWin's bar, then the game's menu bar, whose right half is
# empty above its bottom line (the window's own bar would show its minimise
# and close there).
shot=$shots/kwin.png
output_shot "${fwidth}x${fheight}+${fx}+${fy}" "$shot" || fail "no screenshot of KWin's output"
menu=$((height - client_height))
title_colours=$(colours "$shot" "${fwidth}x${bar}+0+0")
menu_colours=$(colours "$shot" "$((width - menu_right))x$((menu - 1))+$((side + menu_right))+${bar}")
table=$(table_pixels "$shot")
echo "kwin: title bar $bar pixels high in $title_colours colours, menu bar's right half in $menu_colours," \
  "$table table pixels"
[ "$title_colours" -gt 2 ] || fail "KWin's title bar shows no caption or buttons ($shot)"
[ "$menu_colours" = 1 ] || fail "a second title bar lies below KWin's ($shot)"
[ "$table" -gt 40000 ] || fail "no table in the screenshot ($shot)"

stop_game
echo "kwin: KWin's title bar and no other, no maximise"
