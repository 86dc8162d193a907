#!/usr/bin/env bash
# Builds Morrowgate for 64-bit Windows into build/windows and starts it under Wine, in a private
# prefix there with a Chinese system locale (ANSI code page 936). With a display (DISPLAY set) the
# program runs on it until it is closed. Without one it runs on a virtual display of its own: the
# script waits for the main window, saves a screenshot to build/windows/morrowgate.png and ends it.
# Installs the Debian packages it needs when they are missing. Usage: bash scripts/run.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
source scripts/setup.sh
need_packages run

build="$root/build/windows"
source scripts/windows_build.sh
build_for_windows x86_64 "$build" Morrowgate window_driver

user_display="${DISPLAY:-}"
source scripts/wine_env.sh
if [[ -n "$user_display" ]]; then
  start_wine_session "$build"
  wine "$build/Morrowgate.exe"
  exit
fi

# On a display of our own the program opens in a Wine virtual desktop, which draws its frame.
start_wine_session "$build" Morrowgate

driver="$build/tools/window_driver.exe"
exit_command=105
wine "$build/Morrowgate.exe" &
program=$!
wine "$driver" wait-main
import -window root "$build/morrowgate.png"
echo "Screenshot of the main window: $build/morrowgate.png"
wine "$driver" command "$exit_command"
wait "$program"
