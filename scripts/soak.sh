#!/usr/bin/env bash
# The long runs of tests/soak in the test build (build/): the module toured page by page for
# SOAK_ROUNDS rounds (default 50) in one window under Xvfb, then CRASH_KILLS downloads into the
# media cache and as many evictions killed at random points (default 50). Both print their
# figures; see docs/reliability.md. ctest runs the same binaries with 3 rounds.
#   SOAK_ROUNDS, CRASH_KILLS   how long each runs
#   KEST_CRASH_SEED            repeats the kill points of an earlier run (its output prints the seed)
#   KEST_BUILD_LOCK            when set, configuring and building wait on this lock file
set -euo pipefail
cd "$(dirname "$0")/.."
"$(pwd)/scripts/install-deps.sh"

locked() {
  if [[ -n "${KEST_BUILD_LOCK:-}" ]]; then flock "$KEST_BUILD_LOCK" "$@"; else "$@"; fi
}

# An existing build tree is used as it is configured; a new one as scripts/test.sh makes it.
if [[ ! -f build/CMakeCache.txt ]]; then
  locked cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 \
    -DKEST_BUILD_BENCHMARKS=OFF
fi
locked cmake --build build -j2 --target soak_tests cache_crash_tests

KEST_SOAK_ROUNDS="${SOAK_ROUNDS:-50}" QT_QPA_PLATFORM=xcb xvfb-run -a build/tests/soak/soak_tests
KEST_CRASH_KILLS="${CRASH_KILLS:-50}" QT_QPA_PLATFORM=offscreen build/tests/soak/cache_crash_tests
