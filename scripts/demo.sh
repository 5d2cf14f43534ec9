#!/usr/bin/env bash
# The module's main job: the demo backend on loopback, and the demo host showing the module with
# the demo configuration. With a display the window stays open; without one it runs under Xvfb,
# takes a tour of the pages and a walk through the main flows, and says where the screenshots went.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-demo -G Ninja -DCMAKE_BUILD_TYPE=Release -DKEST_BUILD_TESTS=OFF \
  -DKEST_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-demo -j2 --target kest-demo kest-backend

cleanup() { rm -f "${config:-}"; }
. scripts/start-backend.sh
start_backend build-demo/backend/kest-backend
echo "demo backend at $base"

config=$(mktemp --suffix=.json)
sed "s|\"apiBaseUrl\": *\"[^\"]*\"|\"apiBaseUrl\": \"$base\"|" demo/config.json >"$config"

if [ -n "${DISPLAY:-}" ] && [ "${1:-}" != "--tour" ]; then
  build-demo/app/kest-demo --config "$config"
else
  shots="$(pwd)/out/screenshots"
  rm -rf "$shots"
  mkdir -p "$shots"
  # Every page that opens without arguments, then a walk through the main flows (demo/walk.txt).
  QT_QPA_PLATFORM=xcb xvfb-run -a build-demo/app/kest-demo --config "$config" --tour "$shots"
  QT_QPA_PLATFORM=xcb xvfb-run -a build-demo/app/kest-demo --config "$config" --script demo/walk.txt
  echo "screenshots of every page and of a walk through the main flows are in $shots"
fi
