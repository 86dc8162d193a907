#!/usr/bin/env bash
# A private Wine prefix under the build folder, a Chinese system locale (ANSI code page 936) and,
# when no display is set (or MORROWGATE_OWN_DISPLAY is), a virtual display of our own. Source it,
# then call start_wine_session; stop_wine_session is installed as an EXIT trap and ends everything
# started here. With a desktop name, every program of the prefix opens inside one 1024x768 Wine
# virtual desktop: Wine then draws the window frames, and a closing window does not wait for the
# window manager that a bare virtual display lacks.
# Usage: source scripts/wine_env.sh; start_wine_session BUILD_DIR [DESKTOP_NAME]
# It returns non-zero, saying why, when the display does not answer.

# The command that starts a 64-bit program. Once Wine's 32-bit loader is installed, Debian's wine
# starts every program through it, and a signal sent to that process no longer reaches a 64-bit
# program (a search under it is not stopped by SIGINT); the 64-bit loader started directly is the
# program's own process.
if [[ -x /usr/lib/wine/wine64 ]]; then
  wine64=/usr/lib/wine/wine64
else
  wine64=wine
fi

start_wine_session() {
  local build_dir="$1" desktop="${2:-}"
  export WINEPREFIX="$build_dir/wineprefix"
  export WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEDEBUG="${WINEDEBUG:--all}"
  # Only Wine needs the locale, and it gets it from the environment. This shell cannot switch to it
  # when it was generated after the shell started (the C library looks for generated locales once
  # per process), and would say so: a warning about nothing that matters here.
  { export LC_ALL=zh_CN.UTF-8 LANG=zh_CN.UTF-8; } 2>/dev/null
  mkdir -p "$WINEPREFIX"
  started_xvfb_pid=""
  trap stop_wine_session EXIT
  if [[ -z "${DISPLAY:-}" ]] || [[ -n "${MORROWGATE_OWN_DISPLAY:-}" ]]; then
    start_virtual_display "$build_dir/xvfb.log" || return 1
  fi
  if ! xdpyinfo >/dev/null 2>&1; then
    echo "The display $DISPLAY cannot be opened: no X server answers there" >&2
    return 1
  fi
  prepare_prefix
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

# A prefix works with the Wine installation that made it. One made before Wine's 32-bit loader was
# installed has no 32-bit part, and neither Debian's wine, which then starts the 32-bit loader, nor
# a 32-bit program can use it ("could not load kernel32.dll"): the prefix records the installation
# that made it and is made anew when that changes.
prepare_prefix() {
  local installation made_by="$WINEPREFIX/morrowgate-wine-installation"
  installation="$(wine_installation)"
  if [[ ! -f "$WINEPREFIX/system.reg" ]] || [[ "$(cat "$made_by" 2>/dev/null)" != "$installation" ]]; then
    wineserver -k >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    echo "$installation" >"$made_by"
  fi
  install_symbol_font
}

# Wine draws the caption buttons (minimise, maximise, close) as the letters 0, 1 and r in the
# Marlett symbol font. Debian's Wine 8 ships that font (fonts-wine, in /usr/share/wine/fonts) but
# never reads that folder, and its wineboot leaves the prefix's Fonts folder empty, so the letters
# come out in a text face. Wine reads the prefix's Fonts folder: the font goes there.
install_symbol_font() {
  local fonts="$WINEPREFIX/drive_c/windows/Fonts"
  [[ -f "$fonts/marlett.ttf" ]] && return
  mkdir -p "$fonts"
  cp /usr/share/wine/fonts/marlett.ttf "$fonts/"
}

# Wine's version and the loaders it may start.
wine_installation() {
  wine --version
  local loader
  for loader in /usr/lib/wine/wine /usr/lib/wine/wine64; do
    if [[ -x "$loader" ]]; then echo "$loader"; fi
  done
}

# Xvfb picks a free display number itself and writes it, once it listens, to the file given as
# its -displayfd: two sessions starting at the same moment cannot take the same display.
start_virtual_display() {
  local log="$1" number_file number=""
  number_file="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" >"$log" 2>&1 &
  started_xvfb_pid=$!
  for _ in $(seq 200); do
    # The number is complete once its line ends.
    read -r number <"$number_file" && break
    number=""
    kill -0 "$started_xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  rm -f "$number_file"
  if [[ -z "$number" ]]; then
    echo "Xvfb did not start a display within 10 s; its output is in $log" >&2
    return 1
  fi
  export DISPLAY=":$number"
}

stop_wine_session() {
  wineserver -k >/dev/null 2>&1 || true
  if [[ -n "${started_xvfb_pid:-}" ]]; then
    kill "$started_xvfb_pid" 2>/dev/null || true
    wait "$started_xvfb_pid" 2>/dev/null || true
  fi
}
