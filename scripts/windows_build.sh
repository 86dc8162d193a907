#!/usr/bin/env bash
# Cross-builds targets of the project for Windows with MinGW-w64. Source it, then call
# build_for_windows ARCH BUILD_DIR [TARGET...]; ARCH is x86_64 or i686, and no target means all.
build_for_windows() {
  local arch="$1" build_dir="$2"
  shift 2
  local targets=()
  (($#)) && targets=(--target "$@")
  cmake -S . -B "$build_dir" -DCMAKE_TOOLCHAIN_FILE="cmake/mingw-w64-$arch.cmake" \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build_dir" -j "${MORROWGATE_JOBS:-$(nproc)}" "${targets[@]}"
}
