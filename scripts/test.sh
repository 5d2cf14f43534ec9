#!/usr/bin/env bash
# Installs what the build needs (Debian 12, as root), builds with -j2 and runs every test.
#
# The tests play their sounds into a private PulseAudio server (scripts/sound-server.sh), started
# before ctest and stopped when the script ends.
#
# The tests run in a sanitizer build: AddressSanitizer (with LeakSanitizer) and
# UndefinedBehaviorSanitizer; any finding fails its test. The build is unoptimised, without debug
# info, and compiles each test executable in a few combined units: the quickest build on a small
# machine. Benchmarks need an optimised build of their own (see the README).
set -euo pipefail
cd "$(dirname "$0")/.."
"$(pwd)/scripts/install-deps.sh"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 \
  -DKEST_BUILD_BENCHMARKS=OFF -DKEST_SANITIZE=ON -DKEST_UNITY_TESTS=ON
cmake --build build -j2
# qmllint over every QML module of ours, with their import paths and type information (levels in
# .qmllint.ini): an unresolved name, import or type, or a property that does not exist, fails here.
cmake --build build -j2 --target all_qmllint
. scripts/sanitizer-env.sh
# A private sound server with a null sink for the whole run: the module's sounds play into it and
# the recorded tests hear them from its monitor (and must: they fail rather than skip here).
. scripts/sound-server.sh
start_sound_server
export KEST_SOUND_REQUIRED=1
cd build
# One run: no test is retried, so a test that fails only sometimes shows.
xvfb-run -a ctest --output-on-failure -j2 --output-junit ctest-results.xml \
  --test-output-size-failed 4000000 --test-output-truncation middle
