#!/usr/bin/env bash
# Builds the S-box circuit generator natively and writes the circuits again from the FIPS 46-3
# tables: search/sbox_circuits.h in two-input gates and search/sbox_circuits_ternary.h in
# three-input gates. With the default 64 restarts the two-input set takes a few minutes on 8 cores
# and the three-input set under a minute, and they write the same files as before; fewer restarts
# are quicker and give somewhat larger circuits.
# Usage: bash search/generate_sbox_circuits.sh [RESTARTS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cmake -S "$root" -B "$root/build/native" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/native" --target sbox_generator -j 8
"$root/build/native/search/sbox_generator" two-input "$root/search/sbox_circuits.h" "$@"
"$root/build/native/search/sbox_generator" three-input "$root/search/sbox_circuits_ternary.h" "$@"
