#!/usr/bin/env bash
# Builds the page's key search module (search_module.cpp with the key spaces and the search's
# circuit) with Debian's emcc twice: OUT/search_module_simd128.js on 128-bit SIMD words and
# OUT/search_module_words64.js on 64-bit words, for a browser without SIMD and for the page's own
# thread. web/build_page.mjs bundles them into the page and its workers.
# Usage: bash web/search/build_search.sh OUT
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$root"
out="$1"
mkdir -p "$out"

# build_search_module WORDS OPTION...: OUT/search_module_WORDS.js, the module inside the script;
# compiled again only when a C++ source it is made of, or this script, is newer.
build_search_module() {
  local words="$1"
  shift
  local module="$out/search_module_$words.js"
  if [[ -f "$module" ]] && [[ -z "$(find engine search web/search/search_module.cpp \
    web/search/build_search.sh -newer "$module" -print -quit)" ]]; then
    return
  fi
  # Debian's emcc runs on Node with Debian's Node modules; the machine's node may be another one.
  NODE_PATH=/usr/share/nodejs emcc -std=c++17 -O3 -Wall -Wextra -Werror -I. "$@" \
    -sSINGLE_FILE -sMODULARIZE -sEXPORT_NAME=createSearchModule -sWASM_BIGINT \
    -sENVIRONMENT=web,worker,node -sFILESYSTEM=0 -sEXPORTED_FUNCTIONS=_malloc,_free \
    -sEXPORTED_RUNTIME_METHODS=HEAPU8 \
    web/search/search_module.cpp search/key_space.cpp search/key_wiring.cpp search/kernel_*.cpp \
    search/word_widths.cpp engine/*.cpp \
    -o "$module.new.js"
  mv "$module.new.js" "$module"
}

build_search_module simd128 -msimd128
build_search_module words64

