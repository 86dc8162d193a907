#!/usr/bin/env bash
# Builds and runs the tests in stages: the native unit tests, the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, a search on a Slurm cluster, the Windows program
# cross-built for 64 and 32 bits, the fuzz targets, the end-to-end tests that drive the program
# under Wine on a virtual display, the page's tests, and the release's zips (built twice and
# compared, and run unpacked). Each stage builds what it runs, so that it can run alone. Installs
# the Debian packages the stages need when they are missing. A second run in the same checkout
# waits for the first.
# Usage: bash scripts/test.sh              every stage, in order (what CI runs)
#        bash scripts/test.sh quick        the inner loop: the native build and its unit tests
#        bash scripts/test.sh STAGE...     the stages named, in the order given
#        bash scripts/test.sh --list       each stage's short name and title, one a line
# MORROWGATE_JOBS sets the builds' parallel jobs (the number of processors by default).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

# The stages in the order of the whole run: short name, title, the function that runs it.
stage_names=(native sanitize slurm windows fuzz wine codepage browser wasm release unpacked)
declare -A stage_titles=(
  [native]="native unit tests"
  [sanitize]="unit tests under ASan and UBSan"
  [slurm]="a sharded search on a Slurm cluster of its own"
  [windows]="Windows builds, 64-bit and 32-bit"
  [fuzz]="fuzz targets, 30 s each"
  [wine]="end-to-end tests under Wine"
  [codepage]="code page 936's table in the page and the CLI"
  [browser]="browser tests"
  [wasm]="the key search's circuit as WebAssembly, under Node"
  [release]="the release's zips, the same bytes from two checkouts"
  [unpacked]="the release's zips unpacked and run, 64-bit and 32-bit"
)
declare -A stage_functions=(
  [native]=native_tests
  [sanitize]=sanitized_tests
  [slurm]=slurm_search
  [windows]=windows_builds
  [fuzz]=fuzz_targets
  [wine]=end_to_end_tests
  [codepage]=code_page_table
  [browser]=browser_tests
  [wasm]=wasm_kernels
  [release]=same_bytes_from_two_checkouts
  [unpacked]=unpacked_release_runs
)

if [[ "${1:-}" == --list ]]; then
  for name in "${stage_names[@]}"; do printf '%s\t%s\n' "$name" "${stage_titles[$name]}"; done
  exit 0
fi
chosen=("$@")
((${#chosen[@]})) || chosen=("${stage_names[@]}")
for index in "${!chosen[@]}"; do
  [[ "${chosen[$index]}" == quick ]] && chosen[$index]=native
  if [[ -z "${stage_titles[${chosen[$index]}]:-}" ]]; then
    echo "No stage is called ${chosen[$index]}; the stages are quick (the same as native) and" \
      "${stage_names[*]}" >&2
    exit 2
  fi
done

source scripts/build_lock.sh
hold_build_folder "$@"
source scripts/setup.sh
source scripts/windows_build.sh
source scripts/check_release.sh
# The native stage needs only the native build's packages; any other stage needs the rest too.
if [[ "${chosen[*]}" == native ]]; then
  need_packages native
else
  need_packages test
fi
jobs="${MORROWGATE_JOBS:-$(nproc)}"
export MORROWGATE_JOBS="$jobs"

passed=()
failed=()
# Runs one stage in a subshell of its own where errexit holds (it does not inside an if or ||), so
# that any step that fails ends the stage and fails it. The later stages still run.
stage() {
  local name="$1"
  shift
  echo "=== $name"
  set +e
  (
    set -euo pipefail
    "$@"
  )
  local status=$?
  set -e
  if ((status == 0)); then
    passed+=("$name")
  else
    echo "=== $name FAILED (exit code $status)"
    failed+=("$name")
  fi
}

# native_build [TARGET...]: the native Release build, of the targets named or of everything.
native_build() {
  local targets=()
  (($#)) && targets=(--target "$@")
  cmake -S . -B build/native -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build/native -j "$jobs" "${targets[@]}"
}

native_tests() {
  native_build
  ctest --test-dir build/native --output-on-failure --no-tests=error -j "$jobs"
}

sanitized_tests() {
  cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DMORROWGATE_SANITIZE=ON >/dev/null
  cmake --build build/sanitize -j "$jobs"
  ctest --test-dir build/sanitize --output-on-failure --no-tests=error -j "$jobs"
}

# The program and the console program for 64-bit Windows, which the end-to-end tests run, and a
# 32-bit build that must compile and link from the same sources. None may need a DLL beyond those
# of Windows itself. The programs of an earlier run are removed first, so that a failed build
# cannot leave one behind for the check to read.
windows_builds() {
  rm -f build/windows/Morrowgate.exe build/windows32/Morrowgate.exe \
    build/windows/morrowgate-cli.exe build/windows32/morrowgate-cli.exe
  build_for_windows x86_64 build/windows
  build_for_windows i686 build/windows32 Morrowgate morrowgate-cli
  check_system_dlls_only x86_64 build/windows/Morrowgate.exe
  check_system_dlls_only i686 build/windows32/Morrowgate.exe
  # The console program reads its wide command line with shell32's CommandLineToArgvW.
  check_system_dlls_only x86_64 build/windows/morrowgate-cli.exe shell32
  check_system_dlls_only i686 build/windows32/morrowgate-cli.exe shell32
}

# check_system_dlls_only ARCH PROGRAM [FURTHER_WINDOWS_DLL...]
check_system_dlls_only() {
  local imports allowed="kernel32|user32|msvcrt"
  local further
  for further in "${@:3}"; do allowed+="|$further"; done
  if [[ ! -f "$2" ]]; then
    echo "$2 is missing" >&2
    return 1
  fi
  imports="$("$1-w64-mingw32-objdump" -p "$2" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z')"
  echo "$2 imports: $(echo $imports)"
  if [[ -z "$imports" ]] || grep -qvE "^($allowed)\.dll\$" <<<"$imports"; then
    echo "$2 needs a DLL that Windows does not ship, or its imports could not be read" >&2
    return 1
  fi
}

slurm_search() {
  native_build morrowgate-cli
  bash scripts/slurm/test_cluster.sh
}

fuzz_targets() {
  bash fuzz/run_all.sh 30
}

# The driver works the real program under Wine, in a private prefix and on a virtual display of
# its own; the stage's subshell ends both when it exits, whatever the outcome.
end_to_end_tests() {
  build_for_windows x86_64 build/windows
  native_build cli_end_to_end_tests search_cli_tests
  source scripts/wine_env.sh
  MORROWGATE_OWN_DISPLAY=1 start_wine_session "$root/build/windows" Default
  # The console program, morrowgate-cli.exe, in the cases of the native suite that have "Wine" in
  # their names, on pipes and on a console whose screen console_screen.exe reads; both suites run
  # whatever the other gives, and either failing fails the stage.
  local cli_status=0
  MORROWGATE_CLI="$wine64 $root/build/windows/morrowgate-cli.exe" \
    MORROWGATE_CONSOLE="$wine64 $root/build/windows/console_screen.exe $root/build/windows/morrowgate-cli.exe" \
    build/native/tests/cli/cli_end_to_end_tests --gtest_filter='*Wine*' || cli_status=$?
  ctest --test-dir build/windows -R '^e2e\.' --output-on-failure --no-tests=error
  # The search's cases with "Wine" in their names: the console program's resume command pasted
  # into cmd goes on with the same search, a found key's text comes in the ANSI code page, a
  # second search on a checkpoint in use is refused by Windows' lock, and a checkpoint written in
  # UTF-8 is judged by its bytes in code page 936.
  MORROWGATE_CLI="$wine64 $root/build/windows/morrowgate-cli.exe" build/native/tests/cli/search_cli_tests \
    --gtest_filter='*Wine*'
  return "$cli_status"
}

# Code page 936 from code_pages/code_page_936.txt, as the page makes it in chromium and as the
# native command-line program encodes, against Windows' own table as Wine ships it.
code_page_table() {
  need_packages browser
  need_node_modules
  native_build morrowgate-cli
  python3 code_pages/check_code_page_936.py --cli build/native/cli/morrowgate-cli
}

# The page in Debian's chromium, driven from Node by playwright-core at the version of
# web/package-lock.json; its answers are judged by the native command-line program and by the test
# kit's DES (fips_trace, fips_tables). Node's test runner wants Node.js 20 or later.
browser_tests() {
  need_packages browser
  native_build morrowgate-cli fips_trace fips_tables
  bash scripts/web.sh --build
  (cd web && npm test)
}

# The search's circuit as the page's workers run it (web/CMakeLists.txt): its block test built by
# emscripten as each of the page's two search modules is, with 128-bit SIMD words and with 64-bit
# words, and run under Node by CTest; each build's own kernel has to run, not be skipped.
wasm_kernels() {
  need_packages web
  source scripts/wasm_build.sh
  build_wasm block_circuit_test_simd128 block_circuit_test_words64
  ctest --test-dir "$wasm_build_folder" -L wasm --output-on-failure --no-tests=error -j "$jobs"
}

for name in "${chosen[@]}"; do stage "${stage_titles[$name]}" "${stage_functions[$name]}"; done

echo "stages: ${#passed[@]} passed, ${#failed[@]} failed"
for name in "${failed[@]}"; do echo "failed stage: $name"; done
((${#failed[@]} == 0))
