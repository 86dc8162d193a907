#!/usr/bin/env bash
# Builds the page and serves it on the loopback address, printing its URL; with --build it only
# builds. The build compiles the engine, the panels' command logic, the lessons and the key search's
# pattern parser with Debian's emscripten into a module (web/module/), and writes
# build/web/morrowgate.html: one file with the module, the styles and the scripts inside, which
# also works opened straight from the disk.
# Installs emscripten when it is missing. Usage: bash scripts/web.sh [--build] [--port N]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

build_only=false
port=0
while (($#)); do
  case "$1" in
    --build) build_only=true ;;
    --port) port="$2"; shift ;;
    *) echo "usage: bash scripts/web.sh [--build] [--port N]" >&2; exit 2 ;;
  esac
  shift
done

# Compiles the module again only when a C++ source, or this script, is newer than it.
build_module() {
  local out="build/web"
  if [[ -f "$out/morrowgate_module.js" ]] &&
    [[ -z "$(find engine panels lessons search/key_space.* web/module scripts/web.sh -newer "$out/morrowgate_module.js" -print -quit)" ]]; then
    return
  fi
  mkdir -p "$out/include"
  # The JSON library's headers alone, without the rest of the system's include folder.
  ln -sfn /usr/include/nlohmann "$out/include/nlohmann"
  # Debian's emcc runs on Node with Debian's Node modules; the machine's node may be another one.
  NODE_PATH=/usr/share/nodejs emcc -std=c++17 -O2 -Wall -Wextra -Werror -I. -I"$out/include" \
    --bind -sSINGLE_FILE -sMODULARIZE -sEXPORT_NAME=createMorrowgateModule \
    -sENVIRONMENT=web,node -sEMBIND_STD_STRING_IS_UTF8=0 -sALLOW_MEMORY_GROWTH \
    engine/*.cpp panels/*.cpp lessons/*.cpp lessons/json/*.cpp search/key_space.cpp web/module/*.cpp -o "$out/morrowgate_module.new.js"
  mv "$out/morrowgate_module.new.js" "$out/morrowgate_module.js"
}

source scripts/setup.sh
need_packages web
need_node_modules
build_module
bash web/search/build_search.sh build/web
node web/build_page.mjs build/web build/web/morrowgate.html.new
mv build/web/morrowgate.html.new build/web/morrowgate.html
echo "Wrote $root/build/web/morrowgate.html ($(stat -c %s build/web/morrowgate.html) bytes)"
$build_only && exit 0

# Serves build/web on 127.0.0.1, a free port unless --port names one, until interrupted.
exec python3 - "$root/build/web" "$port" <<'PYTHON'
import functools, http.server, sys
folder, port = sys.argv[1], int(sys.argv[2])
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=folder)
server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
print(f"Serving the page at http://127.0.0.1:{server.server_port}/morrowgate.html (Ctrl-C ends)",
      flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
PYTHON
