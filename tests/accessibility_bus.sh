# Shared by the tests that read the game through the desktop's accessibility
# bus (sourced, not run), after tests/game_window.sh.
# start_accessibility_bus: a
# private 0700 runtime directory and HOME, and the accessibility bus there;
# false when the bus does not come up. bus_cleanup: stops the game ($game),
# the bus and the registry the bus started, and removes the runtime
# directory; set as the EXIT trap, to be set again after start_game, which
# sets a trap of its own.

launcher=""
bus_cleanup() {
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
  stop_accessibility_bus
  wait 2>/dev/null || true
  rm -rf "$runtime"
}

# The launcher's accessibility bus, and the registry that bus started, each
# stopped while its parent is there to reap it.
stop_accessibility_bus() {
  [ -n "$launcher" ] || return 0
  local bus registry
  for bus in $(pgrep -P "$launcher" || true); do
    for registry in $(pgrep -P "$bus" || true); do kill "$registry" 2>/dev/null || true; done
    sleep 0.5
    kill "$bus" 2>/dev/null || true
  done
  sleep 0.5
  kill "$launcher" 2>/dev/null || true
}

# Everything private: the runtime directory, the session bus, the
# accessibility bus and the registry that the bus starts. Fails when the bus
# does not come up.
start_accessibility_bus() {
  runtime=$(mktemp -d)
  chmod 0700 "$runtime"
  export XDG_RUNTIME_DIR=$runtime HOME=$runtime
  trap bus_cleanup EXIT
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  launcher=$!
  wait_until 100 0.1 bus_up
}

# Asked without starting anything: a question to the bus itself would let
# D-Bus start a launcher of its own.
bus_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true"
}
