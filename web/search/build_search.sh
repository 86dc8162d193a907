#!/usr/bin/env bash
# Builds the page's key search into OUT/search_view.js, one script for the page: the search
# module (search_module.cpp with the key spaces and the search's circuit, built by Debian's emcc)
# for the page's own thread, the sources of the two workers as texts (the module on 128-bit SIMD
# words, and on 64-bit words for a browser without SIMD, each followed by search_pattern.js and
# search_worker.js; a page opened from the disk can make a worker only from such a text), and the
# view's scripts and styles.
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

python3 - "$out" <<'PYTHON'
import json, pathlib, sys
out = pathlib.Path(sys.argv[1])
here = pathlib.Path("web/search")
worker = "\n".join((here / name).read_text(encoding="utf-8")
                   for name in ("search_pattern.js", "search_worker.js"))
def module(words):
    return (out / f"search_module_{words}.js").read_text(encoding="utf-8")
def text(source):
    return json.dumps(source).replace("</", "<\\/")
sources = {words: module(words) + "\n" + worker for words in ("simd128", "words64")}
parts = [
    "// Written by web/search/build_search.sh; do not edit.",
    module("words64"),
    "window.MG = window.MG || {};",
    "MG.searchWorkerSources = {" +
    ", ".join(f"{words}: {text(source)}" for words, source in sources.items()) + "};",
    "MG.searchStyles = " + text((here / "search.css").read_text(encoding="utf-8")) + ";",
] + [(here / name).read_text(encoding="utf-8")
     for name in ("search_pattern.js", "search_pool.js", "search_session.js", "view_search.js")]
(out / "search_view.js").write_text("\n".join(parts), encoding="utf-8")
PYTHON
