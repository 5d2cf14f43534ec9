#!/usr/bin/env bash
# Installs what the build needs (Debian 12, as root), builds with -j2 and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
"$(pwd)/scripts/install-deps.sh"
# Tests build unoptimised and without debug info: the quickest build on a small machine.
# Benchmarks need an optimised build of their own (see the README).
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 \
  -DKEST_BUILD_BENCHMARKS=OFF
cmake --build build -j2
cd build
xvfb-run -a ctest --output-on-failure -j2
