#!/usr/bin/env bash
# Runs the demo host with the demo configuration (installs and builds what it needs first).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2 --target kest-demo
exec build/app/kest-demo --config demo/config.json "$@"
