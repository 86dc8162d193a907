#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs all of them at once for SECONDS each, every one on a
# copy of its seed corpus in the build folder (inputs found in earlier runs are kept there). Prints
# a line per target and a closing count, and exits non-zero when any target found a crash, a
# sanitizer report or a failed property; the input that did it is kept in the artifacts folder.
# Usage: bash fuzz/run_all.sh [SECONDS [BUILD_DIR]]   (defaults: 30 seconds, build/fuzz)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-30}"
build="${2:-$root/build/fuzz}"
# The largest input: longer than any box a command reads, so that every command's cut is reached.
max_len=5000

mkdir -p "$build"
if ! { cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ &&
  cmake --build "$build" -j "${MORROWGATE_JOBS:-$(nproc)}"; } >"$build/build.log" 2>&1; then
  cat "$build/build.log"
  echo "fuzz targets did not build"
  exit 1
fi

# The targets are those the build made (fuzz/CMakeLists.txt lists them); a seed folder must belong
# to one of them, and a target without seeds starts from an empty corpus.
mapfile -t targets <"$build/fuzz_targets.txt"
((${#targets[@]})) || { echo "the build names no fuzz target"; exit 1; }
for seeds in "$root"/fuzz/corpus/*/; do
  if ! printf '%s\n' "${targets[@]}" | grep -qx "$(basename "$seeds")"; then
    echo "fuzz/corpus/$(basename "$seeds") holds seeds for a target that fuzz/CMakeLists.txt lacks"
    exit 1
  fi
done

declare -A pids
for target in "${targets[@]}"; do
  seeds="$root/fuzz/corpus/$target"
  corpus="$build/corpus/$target"
  artifacts="$build/artifacts/$target"
  mkdir -p "$corpus" "$artifacts" "$build/logs"
  if [[ -d "$seeds" ]]; then cp "$seeds"/* "$corpus/"; fi
  "$build/${target}_fuzzer" -max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=2048 \
    -timeout=10 -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" \
    >"$build/logs/$target.log" 2>&1 &
  pids[$target]=$!
done

passed=0
failed=0
for target in $(printf '%s\n' "${!pids[@]}" | sort); do
  log="$build/logs/$target.log"
  if wait "${pids[$target]}"; then
    runs="$(awk '/stat::number_of_executed_units/ { print $2 }' "$log")"
    echo "PASS $target: $runs inputs in $seconds s"
    passed=$((passed + 1))
  else
    echo "FAIL $target: $(grep -m1 -E 'property failed|ERROR:|runtime error' "$log" || echo "see log")"
    echo "     log $log; input $(grep -m1 -o 'Test unit written to .*' "$log" | cut -d' ' -f5-)"
    failed=$((failed + 1))
  fi
done
echo "$passed passed, $failed failed"
((failed == 0))
