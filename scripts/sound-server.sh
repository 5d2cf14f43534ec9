# Sourced by the scripts that play sound: start_sound_server starts a private PulseAudio server
# in user mode with one null sink ("kest_null", its monitor the default source, so what the
# module plays can be recorded), stops it when the calling script exits, and exports PULSE_SERVER
# so that every program started afterwards plays into it. Everything lives in one temporary folder
# (runtime files, state, cookie); nothing system-wide changes and no other server is touched.
start_sound_server() {
  sound_dir=$(mktemp -d)
  cat >"$sound_dir/server.pa" <<EOF
load-module module-null-sink sink_name=kest_null rate=48000 channels=2
set-default-sink kest_null
set-default-source kest_null.monitor
load-module module-native-protocol-unix auth-anonymous=1 socket=$sound_dir/native
EOF
  # -n: no system script; no pid file and no idle exit, so it lives exactly as long as we say.
  # It runs as whoever runs the tests, root included (it warns about that, and works).
  env HOME="$sound_dir" XDG_RUNTIME_DIR="$sound_dir" PULSE_RUNTIME_PATH="$sound_dir" \
    PULSE_STATE_PATH="$sound_dir" XDG_CONFIG_HOME="$sound_dir" \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
    --log-target=stderr -F "$sound_dir/server.pa" >"$sound_dir/log" 2>&1 &
  sound_server=$!
  trap 'stop_sound_server' EXIT
  export PULSE_SERVER="unix:$sound_dir/native"
  for _ in $(seq 1 100); do
    pactl info >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  cat "$sound_dir/log" >&2
  echo "the sound server did not start" >&2
  return 1
}

stop_sound_server() {
  [ -n "${sound_server:-}" ] || return 0
  kill "$sound_server" 2>/dev/null || true
  wait "$sound_server" 2>/dev/null || true
  rm -rf "$sound_dir"
  unset sound_server PULSE_SERVER
}
