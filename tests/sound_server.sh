#!/usr/bin/env bash
# The game against a real sound server, a private PulseAudio with a null
# sink: its stream is listed by the game's name, role and icon, and the
# sink's monitor hears the music and, over it, the shuffle of the first deal.
# Then the server is stopped while the game plays: the game keeps running
# and still answers its menu, Game > Exit ending it with status 0.
# Usage: tests/sound_server.sh PROGRAM   (run under xvfb-run; needs
# pulseaudio, pulseaudio-utils, xdotool, python3)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/game_window.sh"
program=$(realpath "$1")

fail() {
  echo "sound server: $*" >&2
  exit 1
}

runtime=$(mktemp -d)
chmod 700 "$runtime"
server=""
recorder=""
game=""
cleanup() {
  for pid in "$game" "$recorder" "$server"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$runtime HOME=$runtime
unset PULSE_SERVER PULSE_SINK PULSE_PROP
sink=druvelo_test

start_server() {
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit=no \
    --load="module-null-sink sink_name=$sink" --load=module-native-protocol-unix \
    >"$runtime/server.log" 2>&1 &
  server=$!
  wait_until 100 0.1 pactl info >/dev/null 2>&1 || fail "pulseaudio did not start: $(tail -n 5 "$runtime/server.log")"
}
stop_server() {
  kill "$server"
  wait "$server" 2>/dev/null || true
  server=""
}
# Waits for the game's stream and prints its properties.
stream_properties() {
  local list
  for _ in $(seq 150); do
    list=$(pactl list sink-inputs)
    if [ -n "$list" ]; then
      echo "$list"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# The game, started from an unrelated directory on SDL's PulseAudio driver.
run_game() {
  cd "$runtime"
  SDL_AUDIODRIVER=pulseaudio start_game "$program" 2>>"$runtime/game.log" ||
    fail "the window did not appear"
  trap cleanup EXIT
  cd - >/dev/null
}

# 1. The stream by name, and what it plays.
start_server
parec -d "$sink.monitor" --raw --format=s16le --rate=44100 --channels=2 >"$runtime/heard.raw" &
recorder=$!
run_game
# The intro runs 5.2 s before the game screen opens the device.
properties=$(stream_properties) || fail "no stream of the game in the server"
for expected in 'application.name = "Druvelo"' 'media.name = "Music and effects"' \
  'media.role = "game"' 'application.icon_name = "druvelo"'; do
  grep -qF "$expected" <<<"$properties" || {
    echo "$properties" >&2
    fail "the stream lacks $expected"
  }
done
sleep 6
kill "$recorder"
wait "$recorder" 2>/dev/null || true
recorder=""
python3 "$here/heard.py" "$runtime/heard.raw" || fail "the music and the shuffle were not heard"
kill "$game"
wait "$game" 2>/dev/null || true
game=""
stop_server
echo "sound server: the stream is named Druvelo, and the music and the shuffle are heard"

# 2. The server goes away while the game plays.
start_server
run_game
stream_properties >/dev/null || fail "no stream of the game in the server"
sleep 1
stop_server
sleep 3
alive || fail "the game ended when the sound server stopped: $(tail -n 5 "$runtime/game.log")"
exit_through_menu || fail "the game no longer answers its menu after the sound server stopped"
game=""
[ "$status" -eq 0 ] || fail "the game ended with status $status after the sound server stopped"
echo "sound server: the game played on when the server stopped, and exited from its menu"
