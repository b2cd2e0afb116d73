# Shared by the tests that drive the real window (sourced, not run).
# wait_until TRIES PAUSE CMD...: runs CMD until it succeeds, at most TRIES
# times PAUSE seconds apart, and once more at the end; its status is CMD's.
# start_game CMD...: starts the game in the background as $game and finds its
# window: $window, its position and size X Y WIDTH HEIGHT, and $menu, the
# height of the menu bar above the 410 x 329 area. alive: the game runs.
# private_session "$0" "$@": re-runs the calling script inside a D-Bus
# session of its own, gone when the test ends.

wait_until() {
  local tries=$1 pause=$2 _
  shift 2
  for _ in $(seq "$tries"); do
    "$@" && return 0
    sleep "$pause"
  done
  "$@"
}

private_session() {
  if [ -z "${DRUVELO_PRIVATE_SESSION:-}" ]; then
    DRUVELO_PRIVATE_SESSION=1 exec dbus-run-session -- "$@"
  fi
}

start_game() {
  "$@" &
  game=$!
  trap 'kill $game 2>/dev/null || true' EXIT
  window=""
  local tries
  for tries in $(seq 150); do
    window=$(xdotool search --pid $game --name '^Druvelo$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || { echo "the game window did not appear" >&2; return 1; }
  eval "$(xdotool getwindowgeometry --shell "$window")"
  menu=$((HEIGHT - 329))
}

# Alive, and not a zombie waiting to be reaped.
alive() {
  local state
  state=$(awk '{ print $3 }' /proc/$game/stat 2>/dev/null) && [ "$state" != Z ]
}

# Game > Exit, through the menu bar; waits up to 20 s (a loaded machine is
# slow to show the menu) for the program to end and sets $status to its exit
# status. Fails while it still runs.
exit_through_menu() {
  xdotool mousemove $((X + 20)) $((Y + menu / 2)) click 1
  sleep 0.4
  xdotool key Down Down Return
  for _ in $(seq 80); do
    alive || break
    sleep 0.25
  done
  alive && return 1
  status=0
  wait $game || status=$?
}
