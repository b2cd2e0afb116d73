#!/usr/bin/env bash
# A bounded monkey test of the real window: random presses, clicks and keys
# on the game for a few minutes on a virtual X display. It passes when the
# game is still running at the end, and its resident memory after warm-up
# has stayed flat.
# Usage: tests/monkey.sh BUILD_DIR [SECONDS]   (run under xvfb-run)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
seconds=${2:-180}
warmup=30
cd "$build"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
source "$here/game_window.sh"
start_game ./druvelo

rss() { awk '/^VmRSS:/ { print $2 }' /proc/$game/status; }
RANDOM=7
start=$SECONDS
baseline=""
peak=0
actions=0
while [ $((SECONDS - start)) -lt "$seconds" ]; do
  alive || { echo "the game ended during the monkey test" >&2; exit 1; }
  # Below the menu bar only: the menus hold Exit, which would end the run.
  x=$((X + RANDOM % WIDTH))
  y=$((Y + 30 + RANDOM % (HEIGHT - 30)))
  case $((RANDOM % 10)) in
    0) xdotool key --window "$window" Escape ;;
    1) xdotool key --window "$window" F1 ;;
    2) xdotool key --window "$window" Return ;;  # closes an end-of-game message
    3) xdotool mousemove $x $y click 3 ;;
    4) xdotool mousemove $x $y mousedown 1 sleep 0.1 mousemove $((x + 20)) $y mouseup 1 ;;
    5) xdotool mousemove $x $y click --repeat 2 --delay 40 1 ;;
    6) xdotool key --window "$window" h ;;  # a hint worked out beside the play
    *) xdotool mousemove $x $y click 1 ;;
  esac
  actions=$((actions + 1))
  sleep 0.$((RANDOM % 3 + 1))
  if [ $((SECONDS - start)) -ge $warmup ]; then
    now=$(rss)
    [ -n "$baseline" ] || baseline=$now
    [ "$now" -gt "$peak" ] && peak=$now
  fi
done
alive || { echo "the game ended during the monkey test" >&2; exit 1; }
end=$(rss)
growth=$((end - baseline))
echo "monkey: ${seconds}s, $actions actions, resident memory after warm-up ${baseline} kB, at the end ${end} kB, peak ${peak} kB"
# Flat: no more than 4 MB of growth after warm-up (allocator and font caches).
[ "$growth" -le 4096 ] || { echo "resident memory grew by ${growth} kB after warm-up" >&2; exit 1; }
