#!/usr/bin/env bash
# Remakes the page's screenshots in docs/ (web_<view>_desktop.png at 1280x800, web_<view>_phone.png
# at 390x844): builds build/web/morrowgate.html, installs the browser driver of web/package-lock.json
# and has Debian's chromium, headless, open each view of the single file from the disk.
# Installs the Debian packages it needs when they are missing. Usage: bash scripts/web_screenshots.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
source scripts/build_lock.sh
hold_build_folder "$@"
source scripts/setup.sh
need_packages browser
bash scripts/web.sh --build
need_node_modules
cd web
npm run screenshots
