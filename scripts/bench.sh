#!/usr/bin/env bash
# Builds the benchmarks optimised into build-bench/ and runs them all, one after another:
# the count-down, record reading, media cache lookups, the start-up and memory of the module
# against the smallest Qt Quick window and against Qt's own pieces, and its data on screen also
# against the same look drawn by a plain QML page (startup_bench builds and launches the three
# baselines), where that data frame's
# time goes in each of the three, page transitions against a plain StackView push,
# scrolling long lists against a plain ListView (both also pinned to one core, module and
# baseline alike), each page's cost at rest against an idle window or a plain video page (the
# exercise screen also without a sound server, against itself with its sink open), the
# next exercise's first video frame when fetched ahead against the clip played before (the
# window ones under Xvfb, against the demo backend on loopback), the cue latency against an open
# sink written in push mode and a plain player, also on one core (through a private sound
# server), and the host channel's round trip over the pipes of
# the module process against the in-process endpoint.
# Prints each benchmark's own table, then one table of every figure against its target.
#
#   scripts/bench.sh [--runs N] [--cycles N] [--countdown-seconds N] [--repeats N]
#                    [--idle-seconds N]
#
# --runs: launches per program and cache state, and exercises played for the cue latency
# (default 10); --cycles: open/close cycles of the
# module (default 20); --countdown-seconds: length of the measured count-down (default 20);
# --repeats: taps per route in the page-transition benchmark (default 10); --idle-seconds: how
# long each page is measured at rest (default 10).
# With KEST_BUILD_LOCK set to a file, the build waits for that lock (flock) first.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=10 cycles=20 countdown=20 repeats=10 idle=10
while (($#)); do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --cycles) cycles=$2; shift 2 ;;
    --countdown-seconds) countdown=$2; shift 2 ;;
    --repeats) repeats=$2; shift 2 ;;
    --idle-seconds) idle=$2; shift 2 ;;
    *) echo "usage: $0 [--runs N] [--cycles N] [--countdown-seconds N] [--repeats N]" \
         "[--idle-seconds N]" >&2; exit 2 ;;
  esac
done

scripts/install-deps.sh
[ -f build-bench/CMakeCache.txt ] ||
  cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKEST_BUILD_TESTS=OFF \
    -DKEST_BUILD_BENCHMARKS=ON >/dev/null
lock=()
[ -n "${KEST_BUILD_LOCK:-}" ] && lock=(flock "$KEST_BUILD_LOCK")
"${lock[@]}" cmake --build build-bench -j2 --target countdown_bench record_reading_bench \
  media_cache_bench startup_bench module_cycles page_transitions scrolling idle_cost \
  next_exercise cue_latency channel_round_trip kest-backend

out=$(mktemp -d)
# The cue latency is heard through a private sound server; start_backend's exit trap calls
# cleanup, which stops it.
. scripts/sound-server.sh
start_sound_server
cleanup() { rm -rf "$out"; stop_sound_server; }
. scripts/start-backend.sh
start_backend build-bench/backend/kest-backend

# Runs one benchmark, showing its output and keeping it for the summary.
run() {
  local name=$1
  shift
  echo
  echo "== $name"
  "$@" | tee "$out/$name.txt"
}

run countdown build-bench/bench/countdown_bench --seconds "$countdown"
run records build-bench/bench/record_reading_bench
run media-cache build-bench/bench/media_cache_bench
run startup xvfb-run -a env QT_QPA_PLATFORM=xcb build-bench/bench/startup_bench \
  --backend "$base" --runs "$runs"
run data-frame xvfb-run -a env QT_QPA_PLATFORM=xcb bench/data_frame_breakdown.py \
  --backend "$base" build-bench/bench/minimal_window build-bench/bench/same_look_list \
  build-bench/bench/module_startup
run cycles xvfb-run -a env QT_QPA_PLATFORM=xcb build-bench/bench/module_cycles \
  --backend "$base" --cycles "$cycles"
run transitions xvfb-run -a env QT_QPA_PLATFORM=xcb build-bench/bench/page_transitions \
  --backend "$base" --repeats "$repeats"
run scrolling xvfb-run -a env QT_QPA_PLATFORM=xcb build-bench/bench/scrolling
# The same two with the benchmark process (module and baseline alike) on one core.
run transitions-one-core xvfb-run -a env QT_QPA_PLATFORM=xcb taskset -c 0 \
  build-bench/bench/page_transitions --backend "$base" --repeats "$repeats"
run scrolling-one-core xvfb-run -a env QT_QPA_PLATFORM=xcb taskset -c 0 \
  build-bench/bench/scrolling
run idle xvfb-run -a env QT_QPA_PLATFORM=xcb build-bench/bench/idle_cost --backend "$base" \
  --seconds "$idle"
# The exercise screen once more with no sound server (no sink open): what an open sink costs.
run idle-no-sound xvfb-run -a env QT_QPA_PLATFORM=xcb PULSE_SERVER=unix:/nonexistent/native \
  build-bench/bench/idle_cost --backend "$base" --seconds "$idle" --page prescription
run next-exercise xvfb-run -a env QT_QPA_PLATFORM=xcb build-bench/bench/next_exercise \
  --backend "$base"
run cues env QT_QPA_PLATFORM=offscreen build-bench/bench/cue_latency --runs "$runs"
run cues-one-core env QT_QPA_PLATFORM=offscreen taskset -c 0 build-bench/bench/cue_latency \
  --runs "$runs"
run roundtrip xvfb-run -a env QT_QPA_PLATFORM=xcb build-bench/bench/channel_round_trip

# The benchmarks' own figures, one "measure|figure|target|verdict" line each. Memory growth is
# judged after malloc_trim: what the module still holds, not what the allocator keeps for reuse.
summary() {
  awk '
    /^count-down \(kest::media\)/ && !rates { rates = 1
      printf "count-down wake-ups|%.2f /s (idle loop in the same run: see above)|<= 2 /s|%s\n", $5, ($5 <= 2 ? "met" : "MISSED")
      next }
    /^count-down \(kest::media\)/ { worst = ($4 < 0 ? -$4 : $4); if ($6 > worst) worst = $6
      printf "count-down reports off the second|%.3f ms at worst|<= 5 ms|%s\n", worst, (worst <= 5 ? "met" : "MISSED") }
  ' "$out/countdown.txt"
  awk 'NF == 5 && ($1 == "Assessments" || $1 == "Workout") && $5 ~ /^[0-9.]+$/ {
      printf "reading a 1 MB %s, vs parse alone|%.2fx (%.2f ms vs %.2f ms)|<= 1.5x|%s\n", tolower($1), $5, $4, $3, ($5 <= 1.5 ? "met" : "MISSED") }' \
    "$out/records.txt"
  awk '$1 == "lookup," && $2 == "1" { one = $5 }
       $1 == "lookup," && $2 == "200" { printf "media cache lookup, 200 files vs 1|%.2fx (CPU %.2f us vs %.2f us)|<= 1.5x|%s\n", $6, $5, one, ($6 <= 1.5 ? "met" : "MISSED") }' \
    "$out/media-cache.txt"
  sed -n 's/^summary|//p' "$out/startup.txt"
  awk '$1 == "bench" && $2 == "growth-kb" { raw = $3 / 1024 }
       $1 == "bench" && $2 == "growth-trimmed-kb" { trimmed = $3 / 1024 }
       END { printf "memory growth over '"$cycles"' open/close cycles|%.1f MB after malloc_trim (%.1f MB as is)|<= 2 MB|%s\n", trimmed, raw, (trimmed <= 2 ? "met" : "MISSED") }' \
    "$out/cycles.txt"
  sed -n 's/^summary|//p' "$out/transitions.txt" "$out/scrolling.txt"
  sed -n 's/^summary|/one core: /p' "$out/transitions-one-core.txt" "$out/scrolling-one-core.txt"
  awk -F'|' '$2 ~ /^ prescription $/ { if (FNR == NR) { cpu = $4; wake = $5 } else { c = cpu / $4; w = wake / $5
      printf "exercise screen at rest, sink open vs no sound server|CPU %.2fx, wake-ups %.2fx|<= 1.2x|%s\n", c, w, (c <= 1.2 && w <= 1.2 ? "met" : "MISSED") } }' \
    "$out/idle.txt" "$out/idle-no-sound.txt"
  sed -n 's/^summary|//p' "$out/idle.txt" "$out/next-exercise.txt" "$out/cues.txt"
  sed -n 's/^summary|/one core: /p' "$out/cues-one-core.txt"
  sed -n 's/^summary|//p' "$out/roundtrip.txt"
}

echo
echo "== summary ($(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1))"
{ echo "measure|figure|target|verdict"; summary; } | column -t -s'|'
