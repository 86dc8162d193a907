#!/usr/bin/env bash
# Builds everything and runs every test: the native unit tests, the same tests under AddressSanitizer
# and UndefinedBehaviorSanitizer, the Windows program cross-built for 64 and 32 bits, the fuzz
# targets, and the end-to-end tests that drive the program under Wine on a virtual display.
# Installs the Debian packages it needs when they are missing. A second run in the same checkout
# waits for the first. Usage: bash scripts/test.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
source scripts/build_lock.sh
hold_build_folder "$@"
source scripts/setup.sh
source scripts/windows_build.sh
need_packages test
jobs="$(nproc)"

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

native_tests() {
  cmake -S . -B build/native -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build/native -j "$jobs"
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

# The driver works the real program under Wine, in a private prefix and on a virtual display of
# its own; the stage's subshell ends both when it exits, whatever the outcome.
end_to_end_tests() {
  source scripts/wine_env.sh
  MORROWGATE_OWN_DISPLAY=1 start_wine_session "$root/build/windows" Default
  # The console program, morrowgate-cli.exe, in the cases of the native suite that have "Wine" in
  # their names, on pipes and on a console whose screen console_screen.exe reads; both suites run
  # whatever the other gives, and either failing fails the stage.
  local cli_status=0
  MORROWGATE_CLI="wine $root/build/windows/morrowgate-cli.exe" \
    MORROWGATE_CONSOLE="wine $root/build/windows/console_screen.exe $root/build/windows/morrowgate-cli.exe" \
    build/native/tests/cli/cli_end_to_end_tests --gtest_filter='*Wine*' || cli_status=$?
  ctest --test-dir build/windows -R '^e2e\.' --output-on-failure --no-tests=error
  # The search's cases with "Wine" in their names: the console program's resume command pasted
  # into cmd goes on with the same search, and a found key's text comes in the ANSI code page.
  MORROWGATE_CLI="wine $root/build/windows/morrowgate-cli.exe" build/native/tests/cli/search_cli_tests \
    --gtest_filter='*Wine*'
  return "$cli_status"
}

# The page's table of code page 936, made in chromium, against Windows' own as Wine ships it.
code_page_table() {
  need_packages browser
  python3 web/check_code_page.py
}

# The page in Debian's chromium, driven from Node by playwright-core at the version of
# web/package-lock.json; its answers are judged by the native command-line program and by the test
# kit's DES (fips_trace). Needs Node.js 20 or later with npm on PATH.
browser_tests() {
  need_packages browser
  command -v npm >/dev/null || {
    echo "The browser tests need Node.js 20 or later with npm on PATH" >&2
    return 1
  }
  cmake -S . -B build/native -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build/native -j "$jobs" --target morrowgate-cli fips_trace
  bash scripts/web.sh --build
  (cd web && npm ci --no-audit --no-fund && npm test)
}

stage "native unit tests" native_tests
stage "unit tests under ASan and UBSan" sanitized_tests
stage "a sharded search on a Slurm cluster of its own" bash scripts/slurm/test_cluster.sh
stage "Windows builds, 64-bit and 32-bit" windows_builds
stage "fuzz targets, 30 s each" bash fuzz/run_all.sh 30
stage "end-to-end tests under Wine" end_to_end_tests
stage "the page's code page 936 table" code_page_table
stage "browser tests" browser_tests
stage "the key search's circuit as WebAssembly, under Node" bash web/search/test_kernels_wasm.sh

echo "stages: ${#passed[@]} passed, ${#failed[@]} failed"
for name in "${failed[@]}"; do echo "failed stage: $name"; done
((${#failed[@]} == 0))
