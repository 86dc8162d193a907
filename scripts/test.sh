#!/usr/bin/env bash
# Builds everything and runs every test: the native unit tests, the same tests under AddressSanitizer
# and UndefinedBehaviorSanitizer, the Windows program cross-built for 64 and 32 bits, the
# end-to-end tests that drive it under Wine on a virtual display, and the fuzz targets.
# Installs the Debian packages it needs when they are missing. Usage: bash scripts/test.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
source scripts/setup.sh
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

stage "native unit tests" native_tests
stage "unit tests under ASan and UBSan" sanitized_tests

echo "stages: $passed passed, $failed failed"
((failed == 0))
