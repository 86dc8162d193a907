#!/usr/bin/env bash
# A private Wine prefix under the build folder, a Chinese system locale (ANSI code page 936) and,
# when no display is set (or MORROWGATE_OWN_DISPLAY is), a virtual display of our own. Source it,
# then call start_wine_session; stop_wine_session is installed as an EXIT trap and ends everything
# started here. With a desktop name, every program of the prefix opens inside one 1024x768 Wine
# virtual desktop: Wine then draws the window frames, and a closing window does not wait for the
# window manager that a bare virtual display lacks.
# Usage: source scripts/wine_env.sh; start_wine_session BUILD_DIR [DESKTOP_NAME]

start_wine_session() {
  local build_dir="$1" desktop="${2:-}"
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
  if [[ -n "$desktop" ]]; then
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d "$desktop" /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v "$desktop" /d 1024x768 /f >/dev/null 2>&1
  else
    wine reg delete 'HKCU\Software\Wine\Explorer' /v Desktop /f >/dev/null 2>&1 || true
  fi
  # The server saves the settings when its last program ends; the desktop process that a new
  # prefix started goes with it, so the next one is made with the settings above.
  wineserver -w
  # One Wine server for the whole session, so that no program pays for starting it. The first
  # program of a fresh server starts Wine's background services, which keep that program's output
  # open: let that be a registry query writing to /dev/null.
  wineserver -p
  wine reg query 'HKCU\Software\Wine\Explorer' >/dev/null 2>&1 || true
}

stop_wine_session() {
  wineserver -k >/dev/null 2>&1 || true
  if [[ -n "${started_xvfb_pid:-}" ]]; then
    kill "$started_xvfb_pid" 2>/dev/null || true
    wait "$started_xvfb_pid" 2>/dev/null || true
  fi
}
