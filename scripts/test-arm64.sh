#!/usr/bin/env bash
# The module built for 64-bit ARM and its tests run under emulation (Debian 12, as root; CI runs
# it after scripts/test.sh). Installs the cross compiler, qemu-user and the arm64 libraries
# (scripts/install-arm64-deps.sh), builds the whole tree with -Werror into build-arm64/ with -j2,
# then runs under qemu-aarch64-static, which ctest puts in front of every test executable:
#
# - the suites without a window, then the Python host test (the build machine's Python driving
#   the emulated module and backend) under xvfb-run;
# - the screen suites under xvfb-run on Qt Quick's software renderer (the emulated GPU driver's
#   code generator crashes under qemu-user), unless KEST_ARM64_SCREEN_TESTS=0.
#
# Unoptimised, without the sanitizers (their shadow memory does not map under qemu-user, and the
# x86_64 run has them). Tests that start child processes, and so those that record the sound
# played, cannot run under qemu-user and skip; so do the two looks only shaders draw. Every
# skipped case is listed with its reason at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
"$(pwd)/scripts/install-deps.sh"
"$(pwd)/scripts/install-arm64-deps.sh"
cmake -S . -B build-arm64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DKEST_BUILD_BENCHMARKS=OFF \
  -DKEST_UNITY_TESTS=ON
cmake --build build-arm64 -j2
cd build-arm64
export QT_QUICK_BACKEND=software
# The tests in a window of their own (QT_QPA_PLATFORM=xcb), as a ctest name pattern.
windowed=$(ctest --show-only=json-v1 | python3 -c '
import json, sys
tests = json.load(sys.stdin)["tests"]
print("|".join(
    "^%s$" % t["name"] for t in tests
    if any(p["name"] == "ENVIRONMENT" and "QT_QPA_PLATFORM=xcb" in p["value"]
           for p in t.get("properties", []))))')
# Each test's whole output is kept in the JUnit files, passed or not, for the skipped cases' list.
run=(ctest --output-on-failure -j2 --test-output-size-passed 16000000
  --test-output-size-failed 16000000)
status=0
"${run[@]}" -E "$windowed" --output-junit ctest-headless.xml || status=$?
xvfb-run -a "${run[@]}" -R '^python_host_test$' --output-junit ctest-python.xml || status=$?
if [[ ${KEST_ARM64_SCREEN_TESTS:-1} != 0 ]]; then
  xvfb-run -a "${run[@]}" -R "$windowed" -E '^python_host_test$' --output-junit ctest-screen.xml ||
    status=$?
fi
python3 ../scripts/skipped_cases.py ctest-*.xml
exit "$status"
