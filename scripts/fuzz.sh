#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer + UndefinedBehaviorSanitizer) in
# build-fuzz and runs each for a bounded time on its committed corpus in fuzz/corpus/<target>.
# Fails when any target finds a crash, a sanitizer report, a broken check, a timeout or an
# out-of-memory; the input that caused it is saved under build-fuzz/findings/.
#   FUZZ_SECONDS      time per target (default 20)
#   KEST_BUILD_LOCK   when set, configuring and building wait on this lock file (shared machines)
set -euo pipefail
cd "$(dirname "$0")/.."
"$(pwd)/scripts/install-deps.sh"

seconds="${FUZZ_SECONDS:-20}"
build=build-fuzz
targets=(
  codec_fuzzer
  frame_reader_fuzzer
  configuration_fuzzer
  host_message_fuzzer
  records_assessments_fuzzer
  records_prescriptions_fuzzer
  records_relief_fuzzer
  records_workouts_fuzzer
  records_health_score_fuzzer
)

locked() {
  if [[ -n "${KEST_BUILD_LOCK:-}" ]]; then flock "$KEST_BUILD_LOCK" "$@"; else "$@"; fi
}

# -O1 keeps the search fast without losing the sanitizers' stack traces; asserts stay on.
locked cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DKEST_BUILD_FUZZERS=ON -DKEST_BUILD_TESTS=OFF -DKEST_BUILD_BENCHMARKS=OFF
locked cmake --build "$build" -j2 --target "${targets[@]}"

dictionary_for() {
  case "$1" in
    records_*) echo fuzz/dictionaries/records.dict ;;
    codec_fuzzer | host_message_fuzzer | frame_reader_fuzzer) echo fuzz/dictionaries/codec.dict ;;
    *) echo "fuzz/dictionaries/${1%_fuzzer}.dict" ;;
  esac
}

export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
mkdir -p "$build/findings"
failed=()
for target in "${targets[@]}"; do
  echo "== $target (${seconds}s)"
  # New inputs go to a scratch folder, so the committed corpus only changes by hand.
  scratch="$build/corpus/$target"
  mkdir -p "$scratch"
  options=(-max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 -print_funcs=0
           -artifact_prefix="$build/findings/$target-")
  dictionary="$(dictionary_for "$target")"
  [[ -f "$dictionary" ]] && options+=(-dict="$dictionary")
  if ! "$build/fuzz/$target" "${options[@]}" "$scratch" "fuzz/corpus/$target"; then
    failed+=("$target")
  fi
done

if ((${#failed[@]})); then
  echo "fuzzing found problems in: ${failed[*]} (inputs in $build/findings/)" >&2
  exit 1
fi
echo "fuzzing: no findings in ${#targets[@]} targets"
