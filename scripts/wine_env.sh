#!/usr/bin/env bash
# A private Wine prefix under the build folder, a Chinese system locale (ANSI code page 936) and,
# when no display is set, a virtual display of our own. Source it, then call start_wine_session;
# stop_wine_session is installed as an EXIT trap and ends everything started here.
# Usage: source scripts/wine_env.sh; start_wine_session BUILD_DIR

start_wine_session() {
  local build_dir="$1"
  export WINEPREFIX="$build_dir/wineprefix"
  export WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEDEBUG="${WINEDEBUG:--all}"
  export LC_ALL=zh_CN.UTF-8
  export LANG=zh_CN.UTF-8
  started_xvfb_pid=""
  if [[ -z "${DISPLAY:-}" ]] || [[ -n "${MORROWGATE_OWN_DISPLAY:-}" ]]; then
    local display=99
    while [[ -e /tmp/.X$display-lock || -e /tmp/.X11-unix/X$display ]]; do display=$((display + 1)); done
    Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    started_xvfb_pid=$!
    export DISPLAY=":$display"
    for _ in $(seq 100); do
      [[ -e /tmp/.X11-unix/X$display ]] && break
      sleep 0.05
    done
  fi
  trap stop_wine_session EXIT
  mkdir -p "$WINEPREFIX"
  [[ -f "$WINEPREFIX/system.reg" ]] || wineboot -i >/dev/null 2>&1
  wineserver -w
}

stop_wine_session() {
  wineserver -k >/dev/null 2>&1 || true
  if [[ -n "${started_xvfb_pid:-}" ]]; then
    kill "$started_xvfb_pid" 2>/dev/null || true
    wait "$started_xvfb_pid" 2>/dev/null || true
  fi
}
