#!/usr/bin/env bash
# Builds the attacks' module into OUT/attack_module.js with Debian's emcc: the attacks of
# lessons/attacks with the key search they finish with (its kernels, the widest being WebAssembly's
# 128-bit SIMD words) and the command line's JSON of their results (cli/attack_json), behind
# web/attacks/attack_module.cpp. build_page.mjs bundles it into the attacks' worker.
# Compiled again only when a C++ source it is made of, or this script, is newer.
# Usage: bash web/attacks/build_attacks.sh OUT
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$root"
out="$1"
module="$out/attack_module.js"
mkdir -p "$out/include"
if [[ -f "$module" ]] && [[ -z "$(find engine lessons search cli/attack_json.* cli/attack_fields.* \
  web/attacks/attack_module.cpp web/attacks/build_attacks.sh -newer "$module" -print -quit)" ]]; then
  exit 0
fi
# The JSON library's headers alone, without the rest of the system's include folder.
ln -sfn /usr/include/nlohmann "$out/include/nlohmann"
# Debian's emcc runs on Node with Debian's Node modules; the machine's node may be another one.
NODE_PATH=/usr/share/nodejs emcc -std=c++17 -O3 -Wall -Wextra -Werror -I. -I"$out/include" -msimd128 \
  --bind -sSINGLE_FILE -sMODULARIZE -sEXPORT_NAME=createAttackModule -sENVIRONMENT=worker,node \
  -sALLOW_MEMORY_GROWTH -sFILESYSTEM=0 \
  web/attacks/attack_module.cpp cli/attack_json.cpp cli/attack_fields.cpp lessons/attacks/*.cpp \
  lessons/sbox_tables.cpp engine/*.cpp search/key_space.cpp search/key_wiring.cpp \
  search/key_search.cpp search/word_widths.cpp search/worker_threads.cpp search/kernel_*.cpp \
  -o "$module.new.js"
mv "$module.new.js" "$module"
