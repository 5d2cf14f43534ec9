# Sourced by the scripts that need the demo backend: start_backend BINARY starts it on a free
# loopback port, stops it when the calling script exits, and sets `base` to its URL.
start_backend() {
  backend_log=$(mktemp)
  "$1" --port 0 >"$backend_log" 2>&1 &
  backend=$!
  trap 'kill $backend 2>/dev/null || true; rm -f "$backend_log"; cleanup 2>/dev/null || true' EXIT
  for _ in $(seq 1 100); do
    grep -q '^listening on ' "$backend_log" && break
    sleep 0.1
  done
  base=$(sed -n 's/^listening on //p' "$backend_log")
  [ -n "$base" ] || { cat "$backend_log"; echo "the demo backend did not start" >&2; exit 1; }
}
