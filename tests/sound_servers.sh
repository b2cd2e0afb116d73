# Shared by the scripts that start their own sound server (sourced, not run,
# after game_window.sh). Expects $runtime, a private 0700 directory, $kind
# (pulseaudio; pipewire, for PipeWire with WirePlumber and pipewire-pulse) and
# fail MESSAGE. Makes $runtime the session's runtime and home directory, with
# a null sink $sink as the default sink.
# start_server, stop_server: the server's processes are $servers.
servers=()
export XDG_RUNTIME_DIR=$runtime HOME=$runtime XDG_CONFIG_HOME=$runtime/config
unset PULSE_SERVER PULSE_SINK PULSE_PROP PIPEWIRE_REMOTE PIPEWIRE_PROPS
sink=druvelo_test_$$

# PipeWire's null sink comes from its own configuration.
mkdir -p "$XDG_CONFIG_HOME/pipewire/pipewire.conf.d"
cat >"$XDG_CONFIG_HOME/pipewire/pipewire.conf.d/druvelo-test.conf" <<CONF
context.objects = [
  { factory = adapter
    args = {
      factory.name = support.null-audio-sink
      node.name = "$sink"
      media.class = Audio/Sink
      audio.position = [ FL FR ]
    }
  }
]
CONF

sink_ready() { pactl info 2>/dev/null | grep -qF "Default Sink: $sink"; }
start_server() {
  if [ "$kind" = pulseaudio ]; then
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit=no \
      --load="module-null-sink sink_name=$sink" --load=module-native-protocol-unix \
      >>"$runtime/server.log" 2>&1 &
    servers=($!)
  else
    pipewire >>"$runtime/server.log" 2>&1 &
    servers=($!)
    wait_until 50 0.1 test -S "$runtime/pipewire-0" || fail "pipewire did not start"
    wireplumber >>"$runtime/server.log" 2>&1 &
    servers+=($!)
    pipewire-pulse >>"$runtime/server.log" 2>&1 &
    servers+=($!)
  fi
  wait_until 150 0.1 sink_ready || fail "the server did not start: $(tail -n 5 "$runtime/server.log")"
}
stop_server() {
  kill "${servers[@]}"
  wait "${servers[@]}" 2>/dev/null || true
  servers=()
}
