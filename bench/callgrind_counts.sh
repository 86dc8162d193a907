#!/usr/bin/env bash
# Counts the instructions of one EncryptBlock and one LoadKey next to OpenSSL's DES_ecb_encrypt and
# DES_set_key_unchecked, and of the key search per key in each of its kernels, under callgrind.
# Valgrind 3.19 cannot run AVX-512, and shows the program a processor without it: the kernels that
# need it are counted by bench/step_count instead, which single-steps the marked search under
# ptrace (on the 256-bit kernel both give the same count). Each
# operation runs once with 0 and once with N iterations ("morrowgate_bench count", "search_bench
# count"), so the start-up of the program cancels out of the difference.
# Usage: bash bench/callgrind_counts.sh [BENCH_PROGRAM [N]]
#   BENCH_PROGRAM defaults to build/native/bench/morrowgate_bench, N to 20000; search_bench is
#   taken from the same folder and searches 2^22 keys (2^16 under step_count, which is slower).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bench="${1:-$root/build/native/bench/morrowgate_bench}"
iterations="${2:-20000}"
search="$(dirname "$bench")/search_bench"
search_keys=4194304
step_keys=65536
step_count="$(dirname "$bench")/step_count"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The instructions callgrind counts for one run of a program.
instructions() {
  local out
  out="$(mktemp -p "$work")"
  valgrind --tool=callgrind --callgrind-out-file="$out" "$@" >/dev/null 2>&1
  awk '/^summary:/ { print $2 }' "$out"
}

per_operation() {
  local operation="$1" base full
  base="$(instructions "$bench" count "$operation" 0)"
  full="$(instructions "$bench" count "$operation" "$iterations")"
  echo $(((full - base) / iterations))
}

compare() {
  local engine="$1" openssl="$2" mine theirs
  mine="$(per_operation "$engine")"
  theirs="$(per_operation "$openssl")"
  printf '%-22s %8d instructions\n%-22s %8d instructions\n' "$engine" "$mine" "$openssl" "$theirs"
  awk -v a="$mine" -v b="$theirs" -v e="$engine" -v o="$openssl" \
    'BEGIN { printf "%s / %s: %.1f (instructions)\n", e, o, a / b }'
}

compare EncryptBlock DES_ecb_encrypt
compare LoadKey DES_set_key_unchecked

# The kernels this build has and this processor runs; those valgrind runs too under callgrind.
under_valgrind="$(valgrind -q "$search" kernels 2>/dev/null || true)"
for kernel in $("$search" kernels); do
  if grep -qxF -- "$kernel" <<<"$under_valgrind"; then
    keys="$search_keys" counter=callgrind
    base="$(instructions "$search" count 0 "$kernel")"
    full="$(instructions "$search" count "$keys" "$kernel")"
  else
    keys="$step_keys" counter=step_count
    base="$("$step_count" "$search" count 0 "$kernel" | tail -n 1)"
    full="$("$step_count" "$search" count "$keys" "$kernel" | tail -n 1)"
  fi
  awk -v b="$base" -v f="$full" -v n="$keys" -v k="$kernel" -v c="$counter" \
    'BEGIN { printf "key search, kernel %s: %.1f instructions per key (%s)\n", k, (f - b) / n, c }'
done
