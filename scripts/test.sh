#!/usr/bin/env bash
# Builds everything and runs every test: the native unit tests, the same tests under AddressSanitizer
# and UndefinedBehaviorSanitizer, the Windows program cross-built for 64 and 32 bits, the
# end-to-end tests that drive it under Wine on a virtual display, and the fuzz targets.
# Installs the Debian packages it needs when they are missing. Usage: bash scripts/test.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
source scripts/setup.sh
source scripts/windows_build.sh
need_packages test
jobs="$(nproc)"

passed=0
failed=0
# Runs one stage; its failure is counted and reported, and the later stages still run.
stage() {
  local name="$1"
  shift
  echo "=== $name"
  if "$@"; then
    passed=$((passed + 1))
  else
    echo "=== $name FAILED"
    failed=$((failed + 1))
  fi
}

native_tests() {
  cmake -S . -B build/native -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build/native -j "$jobs"
  ctest --test-dir build/native --output-on-failure -j "$jobs"
}

sanitized_tests() {
  cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DMORROWGATE_SANITIZE=ON >/dev/null
  cmake --build build/sanitize -j "$jobs"
  ctest --test-dir build/sanitize --output-on-failure -j "$jobs"
}

# The program for 64-bit Windows, which the end-to-end tests run, and a 32-bit build that must
# compile and link from the same sources. Neither may need a DLL beyond those of Windows itself.
windows_builds() {
  build_for_windows x86_64 build/windows
  build_for_windows i686 build/windows32 Morrowgate
  check_system_dlls_only x86_64 build/windows/Morrowgate.exe
  check_system_dlls_only i686 build/windows32/Morrowgate.exe
}

check_system_dlls_only() {
  local imports
  imports="$("$1-w64-mingw32-objdump" -p "$2" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z')"
  echo "$2 imports: $(echo $imports)"
  if grep -qvE '^(kernel32|user32|msvcrt)\.dll$' <<<"$imports"; then
    echo "$2 needs a DLL that Windows does not ship" >&2
    return 1
  fi
}

# The driver works the real program under Wine, in a private prefix and on a virtual display of
# its own; the subshell's exit ends both, whatever the outcome.
end_to_end_tests() {
  (
    source scripts/wine_env.sh
    MORROWGATE_OWN_DISPLAY=1 start_wine_session "$root/build/windows" Default
    ctest --test-dir build/windows -R '^e2e\.' --output-on-failure
  )
}

stage "native unit tests" native_tests
stage "unit tests under ASan and UBSan" sanitized_tests
stage "Windows builds, 64-bit and 32-bit" windows_builds
stage "fuzz targets, 30 s each" bash fuzz/run_all.sh 30
stage "end-to-end tests under Wine" end_to_end_tests

echo "stages: $passed passed, $failed failed"
((failed == 0))
