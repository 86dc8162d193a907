#!/usr/bin/env bash
# The search's circuit as the page's workers run it: tests/search/block_circuit_test.cpp (every
# lane against the teaching engine under the four rotation tables, and the key wiring) compiled by
# Debian's emcc as the two builds of the search module are, with -msimd128 and without, and run
# under Node. The kernel each build searches with has to run, not be skipped: WebAssembly's
# 128-bit SIMD words in the one, 64-bit words in the other. GoogleTest is compiled from the sources
# that Debian's libgtest-dev brings (/usr/src/googletest). Usage: bash web/search/test_kernels_wasm.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$root"
source scripts/setup.sh
need_packages test
need_packages web
out="build/wasm_tests"
mkdir -p "$out"
gtest=/usr/src/googletest/googletest
# Debian's emcc runs on Node with Debian's Node modules; the machine's node may be another one.
export NODE_PATH=/usr/share/nodejs

# run_kernel_tests WORDS KERNEL OPTION...: builds the test for one build and runs the tests of the
# key wiring and of kernel KERNEL (its test name), failing if any is skipped.
run_kernel_tests() {
  local words="$1" kernel="$2"
  shift 2
  em++ -std=c++17 -O2 "$@" -I"$gtest/include" -I"$gtest" -c "$gtest/src/gtest-all.cc" \
    -o "$out/gtest_$words.o"
  em++ -std=c++17 -O2 -Wall -Wextra -Werror "$@" -I. -Itests/search -I"$gtest/include" \
    tests/search/block_circuit_test.cpp tests/support/bytes.cpp tests/support/seeded_random.cpp \
    engine/*.cpp \
    search/key_wiring.cpp search/key_space.cpp search/kernel_*.cpp search/word_widths.cpp \
    "$out/gtest_$words.o" "$gtest/src/gtest_main.cc" -sSINGLE_FILE -sENVIRONMENT=node \
    -sALLOW_MEMORY_GROWTH -o "$out/block_circuit_test_$words.js"
  local log="$out/block_circuit_test_$words.log"
  node "$out/block_circuit_test_$words.js" \
    --gtest_filter="BlockCircuit.*:Kernels/BlockCircuitAtWidth.*/$kernel" | tee "$log"
  if grep -q SKIPPED "$log" || ! grep -q "^\[  PASSED  \] 2 tests" "$log"; then
    echo "the $kernel kernel's tests did not all run and pass in the $words build" >&2
    return 1
  fi
}

run_kernel_tests simd128 Wordswasm_128 -msimd128
run_kernel_tests words64 Words64
