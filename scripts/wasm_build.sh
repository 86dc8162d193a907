#!/usr/bin/env bash
# The page's WebAssembly, the targets of web/CMakeLists.txt, built by CMake with Debian's
# emscripten in build/web-cmake. Source it from a script that has cd'd to the checkout, then:
# build_wasm TARGET... (MORROWGATE_JOBS sets the parallel jobs, the number of processors by default)
wasm_build_folder=build/web-cmake

build_wasm() {
  # Debian's emcc runs on Node with Debian's Node modules; the machine's node may be another one.
  # CTest runs the tests' scripts on the machine's node as it is (emcmake would give it
  # --experimental-wasm-threads, which Node 20 refuses).
  NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B "$wasm_build_folder" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" >/dev/null
  NODE_PATH=/usr/share/nodejs cmake --build "$wasm_build_folder" -j "${MORROWGATE_JOBS:-$(nproc)}" \
    --target "$@"
}
