#!/usr/bin/env bash
# The game against a real sound server with a null sink, started here in a
# private runtime directory:
#   pulseaudio: a private PulseAudio;
#   pipewire: PipeWire with WirePlumber and pipewire-pulse, today's default;
# the game on SDL's PulseAudio driver in both. Its stream is listed by the
# game's name, role and icon, and the sink's monitor hears the music and,
# over it, the shuffle of the first deal. Then the server is killed while the
# game plays: the game keeps running; the server is started again, the music
# is heard again within a few seconds, and the new stream has the game's name
# again; Game > Exit ends the game with status 0.
#   pipewire-driver: PipeWire again, the game on SDL's own PipeWire driver,
# which tells the game nothing when the server goes: the same, with the
# stream node carrying the game's icon and PipeWire's role; then a second
# game, whose node shows that the user's PIPEWIRE_PROPS win over both.
# Usage: tests/sound_server.sh PROGRAM [pulseaudio|pipewire|pipewire-driver]
# (pulseaudio when not given)
# (run under xvfb-run, and inside dbus-run-session for PipeWire; needs
# pulseaudio, pulseaudio-utils, pipewire, wireplumber, pipewire-pulse,
# xdotool, python3)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/game_window.sh"
program=$(realpath "$1")
kind=${2:-pulseaudio}

fail() {
  echo "sound server ($kind): $*" >&2
  exit 1
}

runtime=$(mktemp -d)
chmod 700 "$runtime"
servers=()
recorder=""
game=""
cleanup() {
  for pid in "$game" "$recorder" "${servers[@]}"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT
source "$here/sound_servers.sh"

record() {
  parec -d "$sink.monitor" --raw --format=s16le --rate=44100 --channels=2 >"$1" &
  recorder=$!
}
stop_recording() {
  kill "$recorder"
  wait "$recorder" 2>/dev/null || true
  recorder=""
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
expect_properties() {
  local properties=$1 expected
  shift
  for expected in "$@"; do
    grep -qF "$expected" <<<"$properties" || {
      echo "$properties" >&2
      fail "the stream lacks $expected"
    }
  done
}

# The game, started from an unrelated directory.
run_game() {
  cd "$runtime"
  SDL_AUDIODRIVER=$1 start_game "$program" 2>>"$runtime/game.log" || fail "the window did not appear"
  trap cleanup EXIT
  cd - >/dev/null
}

# The game's node as PipeWire lists it, once it is there.
game_node() {
  pw-dump 2>/dev/null | python3 -c '
import json, sys
for item in json.load(sys.stdin):
    props = item.get("info", {}).get("props", {})
    if item.get("type", "").endswith(":Node") and props.get("application.name") == "Druvelo":
        print(json.dumps(props, indent=1))
        break
else:
    sys.exit(1)'
}
node_properties() {
  local node
  for _ in $(seq 150); do
    node=$(game_node) && {
      echo "$node"
      return 0
    }
    sleep 0.1
  done
  return 1
}

# The game's stream, by its name, role and icon, on either driver.
named_stream() {
  local properties
  if [ "$kind" = pipewire-driver ]; then
    properties=$(node_properties) || fail "no node of the game in PipeWire"
    expect_properties "$properties" '"application.icon-name": "druvelo"' '"media.role": "Game"' \
      '"node.name": "Music and effects"'
  else
    properties=$(stream_properties) || fail "no stream of the game in the server"
    expect_properties "$properties" 'application.name = "Druvelo"' 'media.name = "Music and effects"' \
      'media.role = "game"' 'application.icon_name = "druvelo"'
  fi
}
driver=pulseaudio
[ "$kind" = pipewire-driver ] && driver=pipewire

start_server
# 1. The stream by name, and what it plays. The intro runs 5.2 s before the
# game screen opens the device.
record "$runtime/heard.raw"
run_game "$driver"
named_stream
sleep 8
stop_recording
python3 "$here/heard.py" "$runtime/heard.raw" || fail "the music and the shuffle were not heard"
echo "sound server ($kind): the stream is named Druvelo, and the music and the shuffle are heard"

# 2. The server goes away while the game plays, and comes back.
stop_server
sleep 3
alive || fail "the game ended when the sound server stopped: $(tail -n 5 "$runtime/game.log")"
start_server
record "$runtime/returned.raw"
sleep 8
stop_recording
python3 "$here/heard.py" --returned "$runtime/returned.raw" ||
  fail "the music did not come back after the server restarted: $(tail -n 5 "$runtime/game.log")" \
    "$(tail -n 10 "$runtime/server.log")"
named_stream
alive || fail "the game ended when the sound server came back: $(tail -n 5 "$runtime/game.log")"
exit_through_menu || fail "the game no longer answers its menu after the sound server restarted"
game=""
[ "$status" -eq 0 ] || fail "the game ended with status $status after the sound server restarted"
echo "sound server ($kind): the game played on when the server stopped, the music came back with it" \
  "under the game's name, and the game exited from its menu"

# 3. On PipeWire's own driver, the user's properties come before the game's.
if [ "$kind" = pipewire-driver ]; then
  export PIPEWIRE_PROPS='{ application.icon-name = my-icon media.role = Music }'
  run_game pipewire
  properties=$(node_properties) || fail "no node of the game in PipeWire"
  expect_properties "$properties" '"application.icon-name": "my-icon"' '"media.role": "Music"'
  echo "sound server ($kind): the user's PIPEWIRE_PROPS win over the game's icon and role"
fi
