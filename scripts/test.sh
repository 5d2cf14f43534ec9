#!/usr/bin/env bash
# Installs what the build needs (Debian 12, as root), builds with -j2 and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
"$(pwd)/scripts/install-deps.sh"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j2
cd build
xvfb-run -a ctest --output-on-failure -j2
