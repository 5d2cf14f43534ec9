#!/usr/bin/env bash
# Checks the module as hosts get it: builds it without tests and benchmarks into build-package/,
# installs it into a temporary prefix, builds examples/host against that prefix alone, and runs the
# example host headless against the demo backend. Fails unless the host got the usage counters
# ("receiveResult") and then the close request.
#
#   scripts/check-package.sh [Release|Debug]     (default Release)
#   scripts/check-package.sh --build-dir DIR      install from a tree already built (CI: build/)
#
# With KEST_BUILD_LOCK set to a file, each build waits for that lock (flock) first.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

lock=()
[ -n "${KEST_BUILD_LOCK:-}" ] && lock=(flock "$KEST_BUILD_LOCK")

if [ "${1:-}" = --build-dir ]; then
  build_dir=${2:?usage: $0 --build-dir DIR}
  build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build_dir/CMakeCache.txt")
else
  build_type=${1:-Release}
  case "$build_type" in
    Release | Debug) ;;
    *) echo "usage: $0 [Release|Debug] | --build-dir DIR" >&2; exit 2 ;;
  esac
  build_dir=build-package
  scripts/install-deps.sh
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" -DKEST_BUILD_TESTS=OFF \
    -DKEST_BUILD_BENCHMARKS=OFF >/dev/null
  "${lock[@]}" cmake --build "$build_dir" -j2
fi

work=$(mktemp -d)
cleanup() { rm -rf "$work"; }
trap cleanup EXIT
prefix=$work/prefix
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

# The package must not point back at the tree it was built from.
if grep -rlF "$root" "$prefix/lib/cmake"; then
  echo "the installed package names paths of $root" >&2
  exit 1
fi

# The host is built from a copy outside the tree, finding the module in the prefix only.
cp -r examples/host "$work/host"
cmake -S "$work/host" -B "$work/host-build" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >/dev/null
"${lock[@]}" cmake --build "$work/host-build" -j2
if grep -lF -e "$root/src" -e "$(realpath "$build_dir")" "$work/host-build/build.ninja"; then
  echo "the example host was built with files from $root instead of the prefix" >&2
  exit 1
fi

. scripts/start-backend.sh
start_backend "$build_dir/backend/kest-backend"
sed "s|\"apiBaseUrl\": *\"[^\"]*\"|\"apiBaseUrl\": \"$base\"|" demo/config.json >"$work/config.json"

status=0
timeout 300 xvfb-run -a env QT_QPA_PLATFORM=offscreen "$work/host-build/kest-example-host" \
  "$work/config.json" --exit-after-first-frame >"$work/host.out" || status=$?
cat "$work/host.out"

# A fresh configuration resets the counters, and the host left before anyone could count.
expected='receiveResult {"assessmentsStarted":0,"assessmentsSubmitted":0,"exercisesViewed":0,"workoutsStarted":0,"workoutsCompleted":0}'
if ((status != 0)); then
  echo "the example host exited with status $status" >&2
  exit 1
fi
if ! grep -qxF "$expected" "$work/host.out"; then
  echo "the usage counters did not come back" >&2
  exit 1
fi
if [ "$(grep -xF -e "$expected" -e close "$work/host.out" | tail -1)" != close ]; then
  echo "the close request did not follow the counters" >&2
  exit 1
fi
echo "package check passed: installed, the example host built against the prefix alone got the counters and the close request"
