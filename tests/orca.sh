#!/usr/bin/env bash
# The game heard through the real screen reader: Debian's Orca speaking
# through speech-dispatcher and espeak-ng into a private sound server's null
# sink, on a virtual X display with openbox, with a private D-Bus session and
# accessibility bus. A client plays turns by keys alone and by Tab and Space,
# and checks what Orca said (its debug log's SPEECH OUTPUT lines) against
# what the game dealt and showed, read through the accessibility bus; then F1
# and the arrow keys in the help. The speech is recorded from the sink's
# monitor, to show that it was really spoken.
# Usage: tests/orca.sh BUILD_DIR [--timings | --locale NAME]
#   --timings: also print how long each announcement takes to speak.
#   --locale NAME (such as de_DE.UTF-8): the desktop, Orca and the game in
#     that locale, made in the private runtime folder by localedef; one turn
#     played by keys, and the deal and the showdown checked as said in the
#     language, from the game's translation file, by Orca's own voice of it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/game_window.sh"
source "$here/accessibility_bus.sh"
private_session "$0" "$@"
build=$(cd "$1" && pwd)
cd "$build"
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy GSETTINGS_BACKEND=memory
unset WAYLAND_DISPLAY

runtime=$(mktemp -d)
chmod 0700 "$runtime"
export XDG_RUNTIME_DIR=$runtime HOME=$runtime XDG_CONFIG_HOME=$runtime/config
mkdir -p "$runtime/config" "$runtime/orca"
locale=""
[ "${2:-}" = --locale ] && locale=${3:?the locale to use, such as de_DE.UTF-8}
language=${locale%%_*}
sink=druvelo_speech_$$
xvfb="" wm="" launcher="" pulse="" speechd="" orca="" recorder="" game=""
# Each asked to end, and ended after five seconds if it does not.
stop() {
  local pid
  for pid in "$@"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null || true
    wait_until 50 0.1 eval "! kill -0 $pid 2>/dev/null" || kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
cleanup() {
  stop "$game" "$orca" "$recorder" "$speechd" "$pulse"
  stop_accessibility_bus
  stop "$launcher" "$wm" "$xvfb"
  if [ -n "${DRUVELO_ORCA_KEEP:-}" ]; then
    cp "$runtime/orca.log" "$runtime/speech.raw" "$runtime/speech.start" "$DRUVELO_ORCA_KEEP/" 2>/dev/null || true
  fi
  rm -rf "$runtime"
}
trap cleanup EXIT
fail() {
  echo "orca: $*" >&2
  [ -f "$runtime/orca.log" ] && grep "SPEECH OUTPUT" "$runtime/orca.log" | tail -n 40 >&2
  exit 1
}
for program in Xvfb openbox pulseaudio parec speech-dispatcher orca xdotool /usr/libexec/at-spi-bus-launcher; do
  command -v "$program" >/dev/null || fail "$program is not installed (scripts/setup installs it)"
done

# Orca takes its voice's language and its own messages from its locale, and
# the game its language from the same variables. The locale is made here, so
# that the machine needs none of its own.
ready="Screen reader on."
if [ -n "$locale" ]; then
  command -v localedef >/dev/null || fail "localedef is not installed (scripts/setup installs locales)"
  mkdir -p "$runtime/locale"
  localedef -i "${locale%%.*}" -f UTF-8 "$runtime/locale/$locale" 2>"$runtime/localedef.log" ||
    fail "the locale $locale could not be made: $(tail -n 3 "$runtime/localedef.log")"
  unset LC_ALL LC_MESSAGES LC_CTYPE
  export LOCPATH=$runtime/locale LANG=$locale LANGUAGE=$language
  ready=$(/usr/bin/python3 -c 'import gettext, sys
print(gettext.translation("orca", languages=[sys.argv[1]]).gettext("Screen reader on."))' "$language") ||
    fail "Orca has no messages in $language"
fi

Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$runtime/display" 2>"$runtime/xvfb.log" &
xvfb=$!
wait_until 100 0.1 test -s "$runtime/display" || fail "Xvfb did not start"
export DISPLAY=:$(head -n 1 "$runtime/display")
openbox >"$runtime/openbox.log" 2>&1 &
wm=$!

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
wait_until 100 0.1 bus_up || fail "the accessibility bus did not start"

pulseaudio -n --daemonize=no --exit-idle-time=-1 --load="module-null-sink sink_name=$sink" \
  --load=module-native-protocol-unix >"$runtime/pulse.log" 2>&1 &
pulse=$!
wait_until 100 0.1 pactl info >/dev/null 2>&1 || fail "pulseaudio did not start"
pactl set-default-sink "$sink"
# What the speech sounds like, with the time the recording began.
date +%s.%N >"$runtime/speech.start"
parec -d "$sink.monitor" --raw --format=s16le --rate=16000 --channels=1 >"$runtime/speech.raw" &
recorder=$!

mkdir -p "$runtime/speech-dispatcher"
speech-dispatcher -s -t 0 -c unix_socket -S "$runtime/speech-dispatcher/speechd.sock" \
  >"$runtime/speechd.log" 2>&1 &
speechd=$!
export SPEECHD_ADDRESS=unix_socket:$runtime/speech-dispatcher/speechd.sock
wait_until 100 0.1 test -S "$runtime/speech-dispatcher/speechd.sock" || fail "speech-dispatcher did not start"

/usr/bin/python3 "$here/orca_logged.py" -u "$runtime/orca" --debug-file "$runtime/orca.log" \
  >"$runtime/orca.out" 2>&1 &
orca=$!
orca_ready() { grep -qF "SPEECH OUTPUT: '$ready'" "$runtime/orca.log" 2>/dev/null; }
wait_until 300 0.1 orca_ready || fail "Orca did not start: $(tail -n 5 "$runtime/orca.out")"

start_game env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ./druvelo || fail "the window did not appear"
trap cleanup EXIT
xdotool windowactivate --sync "$window" 2>/dev/null || true

if [ -n "$locale" ]; then
  /usr/bin/python3 "$here/orca_language_client.py" "$window" "$runtime/orca.log" \
    "$here/../i18n/druvelo_$language.ts" "$language" || fail "Orca did not say the game in $language"
  alive || fail "the game ended during the test"
  echo "orca: the turn was heard in $language"
  exit 0
fi
/usr/bin/python3 "$here/orca_client.py" "$window" "$runtime/orca.log" "$runtime/speech.raw" \
  "$(cat "$runtime/speech.start")" "${@:2}" || fail "what Orca said does not match the game"
alive || fail "the game ended during the test"
echo "orca: the turns were heard as played"
