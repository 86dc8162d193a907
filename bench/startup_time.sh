#!/usr/bin/env bash
# Times under Wine, on a virtual display of its own, how long Morrowgate.exe takes from process
# start to its main window being visible, next to minimal_window.exe (one window and a message loop)
# under the same prefix, and prints the medians and their ratio. launch_timer.exe does each run:
# it starts the program, waits for the window, closes it and waits for the program to end. The two
# programs take turns, after one run of each that is not counted (it fills Wine's caches).
# Usage: bash bench/startup_time.sh [BUILD_DIR [RUNS]]
#   BUILD_DIR is the Windows build (default build/windows, where Morrowgate.exe, launch_timer.exe
#   and minimal_window.exe are), RUNS the counted runs of each program (default 15).
#   STARTUP_PROGRAM and STARTUP_CLASS time another program in Morrowgate's place.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build/windows}" && pwd)"
runs="${2:-15}"
program="${STARTUP_PROGRAM:-$build/Morrowgate.exe}"
class="${STARTUP_CLASS:-MORROWGATE}"
minimal="$build/minimal_window.exe"
timer="$build/launch_timer.exe"
for file in "$program" "$minimal" "$timer"; do
  [[ -f "$file" ]] || { echo "missing $file: build the Windows programs first" >&2; exit 1; }
done

# A prefix of its own, so that ending this session ends no other test's Wine processes.
export MORROWGATE_OWN_DISPLAY=1
source "$root/scripts/wine_env.sh"
start_wine_session "$build/startup-time"

# Milliseconds to the visible window of one run.
time_start() {
  local exe="$1" window_class="$2"
  wine "$(winepath -w "$timer")" "$window_class" "$(winepath -w "$exe")" | tr -d '\r'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

time_start "$program" "$class" >/dev/null
time_start "$minimal" MINIMALWINDOW >/dev/null
program_times=()
minimal_times=()
for _ in $(seq "$runs"); do
  program_times+=("$(time_start "$program" "$class")")
  minimal_times+=("$(time_start "$minimal" MINIMALWINDOW)")
done

program_median="$(printf '%s\n' "${program_times[@]}" | median)"
minimal_median="$(printf '%s\n' "${minimal_times[@]}" | median)"
echo "$(basename "$program"): median $program_median ms over $runs runs (${program_times[*]})"
echo "minimal_window.exe: median $minimal_median ms over $runs runs (${minimal_times[*]})"
awk -v a="$program_median" -v b="$minimal_median" -v name="$(basename "$program" .exe)" \
  'BEGIN { printf "%s / minimal_window start-up (median): %.2f\n", name, a / b }'
