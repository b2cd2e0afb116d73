#!/usr/bin/env bash
# valgrind memcheck of a short run of the real program: the intro, the deal,
# a marked card, Bet, Accept, Accept, then Game > Exit. Any error, or any
# block definitely lost, outside what tests/valgrind.supp names (the window
# system's, Qt's and the audio driver's own) fails the run.
# Usage: tests/valgrind.sh BUILD_DIR [--gen]   (run under xvfb-run)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
log=$build/valgrind.log
extra=()
[ "${2:-}" = --gen ] && extra+=(--gen-suppressions=all)
cd "$build"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
source "$root/tests/game_window.sh"
start_game valgrind --error-exitcode=3 --leak-check=full --errors-for-leak-kinds=definite \
  --show-leak-kinds=definite --child-silent-after-fork=yes --num-callers=40 \
  --suppressions="$root/tests/valgrind.supp" "${extra[@]}" --log-file="$log" ./druvelo
at() { xdotool mousemove $((X + 1 + $1)) $((Y + menu + 1 + $2)) click 1; sleep "${3:-1}"; }
sleep 14                     # the intro and the deal, slower under valgrind
at $((65 + 34 + 25)) 205     # mark the first card
at 221 270                   # Bet
at 138 270 4                 # Accept: the exchange
at 138 270 10                # Accept: the dealer's turn and the showdown
xdotool key --window "$window" F1
sleep 1
xdotool key --window "$window" Escape
sleep 1
xdotool mousemove $((X + 20)) $((Y + menu / 2)) click 1
sleep 2
xdotool key Down Down Return
# Ended by Game > Exit; if the menu was missed, the window is closed instead,
# and a game that will not end fails the run rather than hanging it.
for tries in $(seq 120); do
  alive || break
  [ "$tries" -eq 40 ] && xdotool windowclose "$window" 2>/dev/null
  sleep 0.5
done
alive && { kill -9 $game; echo "valgrind: the program did not end" >&2; exit 1; }
status=0
wait $game || status=$?
trap - EXIT
grep -E "ERROR SUMMARY|definitely lost:" "$log" | head -n 2
[ "$status" -eq 0 ] || { echo "valgrind: errors in the run (status $status), see $log" >&2; exit 1; }
echo "valgrind: no error outside the platform's own libraries"
