#!/usr/bin/env bash
# Counts the instructions of one EncryptBlock and one LoadKey next to OpenSSL's DES_ecb_encrypt and
# DES_set_key_unchecked under callgrind. Each operation runs once with 0 and once with N iterations
# ("morrowgate_bench count"), so the start-up of the program cancels out of the difference.
# Usage: bash bench/callgrind_counts.sh [BENCH_PROGRAM [N]]
#   BENCH_PROGRAM defaults to build/native/bench/morrowgate_bench, N to 20000.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bench="${1:-$root/build/native/bench/morrowgate_bench}"
iterations="${2:-20000}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The instructions callgrind counted for the whole run of one operation, N times.
total_instructions() {
  local operation="$1" count="$2" out="$work/$1.$2.out"
  valgrind --tool=callgrind --callgrind-out-file="$out" "$bench" count "$operation" "$count" \
    >/dev/null 2>&1
  awk '/^summary:/ { print $2 }' "$out"
}

per_operation() {
  local operation="$1" base full
  base="$(total_instructions "$operation" 0)"
  full="$(total_instructions "$operation" "$iterations")"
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
