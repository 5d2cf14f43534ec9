#!/usr/bin/env bash
# The walk through the main flows (demo/walk.txt) on Wayland: the demo host from a built tree
# (build/ unless given --build-dir DIR; a sanitizer build wants scripts/sanitizer-env.sh sourced)
# on the demo backend, shown by a headless weston whose phone-sized output differs from the demo
# host's own window size, and which has no seat (no keyboard, pointer or touch) but does offer
# text input. Fails unless the walk runs through, and unless every screenshot is the output's
# whole size: the module's window asks for full screen on Wayland. Needs weston and qt6-wayland (scripts/install-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
if [[ ${1:-} == --build-dir ]]; then build=$2; fi
width=360
height=740

cleanup() {
  [[ -n ${weston:-} ]] && kill "$weston" 2>/dev/null && wait "$weston" 2>/dev/null
  rm -rf "${config:-}" "${runtime:-}"
}
. scripts/start-backend.sh
start_backend "$build/backend/kest-backend"
config=$(mktemp --suffix=.json)
sed "s|\"apiBaseUrl\": *\"[^\"]*\"|\"apiBaseUrl\": \"$base\"|" demo/config.json >"$config"

# A runtime folder of its own, so the compositor's socket meets no other.
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=kest-walk
weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" \
  --width="$width" --height="$height" --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston=$!
for _ in $(seq 1 100); do
  [[ -S $runtime/$WAYLAND_DISPLAY ]] && break
  sleep 0.1
done
[[ -S $runtime/$WAYLAND_DISPLAY ]] || { cat "$runtime/weston.log"; echo "weston did not start" >&2; exit 1; }

shots=out/screenshots
rm -f "$shots"/walk-*.png
mkdir -p "$shots"
env -u DISPLAY QT_QPA_PLATFORM=wayland "$build/app/kest-demo" --config "$config" \
  --script demo/walk.txt
python3 - "$shots" "$width" "$height" <<'PY'
import glob, struct, sys
folder, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
shots = sorted(glob.glob(folder + "/walk-*.png"))
if not shots:
    sys.exit("the walk wrote no screenshot")
for shot in shots:
    with open(shot, "rb") as png:
        size = struct.unpack(">II", png.read(24)[16:24])
    if size != (width, height):
        sys.exit(f"{shot} is {size[0]}x{size[1]}, not the output's {width}x{height}: not full screen")
print(f"walk on Wayland: {len(shots)} screenshots of {width}x{height} in {folder}")
PY
