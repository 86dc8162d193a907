#!/usr/bin/env bash
# Builds the S-box circuit generator natively and writes the circuits again from the FIPS 46-3
# tables: search/sbox_circuits.h in two-input gates, search/sbox_circuits_ternary.h in three-input
# gates and search/sbox_circuits_bitselect.h in two-input gates with bit select. With the
# generator's defaults (on 6 threads) they write the same files as before; how long each takes is
# in docs/sbox_circuits.md. Arguments go to each run of the generator: fewer restarts, runs or
# generations are quicker and give somewhat larger circuits.
# Usage: bash search/generate_sbox_circuits.sh [RESTARTS [RUNS [GENERATIONS [THREADS]]]]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cmake -S "$root" -B "$root/build/native" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/native" --target sbox_generator -j 8
generator="$root/build/native/search/generator/sbox_generator"
"$generator" two-input "$root/search/sbox_circuits.h" "$@"
"$generator" three-input "$root/search/sbox_circuits_ternary.h" "$@"
"$generator" bit-select "$root/search/sbox_circuits_bitselect.h" "$@"
