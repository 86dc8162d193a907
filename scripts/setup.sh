#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need, and the zh_CN.UTF-8 locale under
# which Wine runs the program in code page 936. Only what is missing is installed.
# Usage: source scripts/setup.sh; need_packages native|run|test|browser|web|slurm|release
#        need_node_modules (the page's tools from npm, see below)
# A package named NAME:i386 (Wine's 32-bit loader) first adds the i386 architecture to dpkg.

run_packages=(cmake g++ make g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 wine64 xvfb x11-utils
  fonts-wine fonts-wqy-microhei locales imagemagick libcli11-dev nlohmann-json3-dev)
# The native build and its unit tests, the inner loop.
native_packages=(cmake g++ make locales libcli11-dev nlohmann-json3-dev libgtest-dev libssl-dev
  libbenchmark-dev)
# The release's zips: both Windows builds, packed by CMake's CPack (which comes with cmake).
release_packages=(cmake g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 g++-mingw-w64-i686
  binutils-mingw-w64-i686 libcli11-dev nlohmann-json3-dev)
# Beyond the rest: Wine's 32-bit loader for the 32-bit programs of the release's zip, and unzip.
test_packages=("${run_packages[@]}" "${native_packages[@]}" "${release_packages[@]}" clang
  libclang-rt-dev wine32:i386 unzip)
# The browser tests' Chromium, and a font for the page's Chinese texts in its screenshots.
browser_packages=(chromium fonts-wqy-microhei)
# The page's build: emscripten for the modules, the JSON library's headers, Python to serve it.
web_packages=(emscripten nlohmann-json3-dev python3)
# npm (with Node.js) for the page's tools, where the machine has no npm of its own.
npm_packages=(npm)
# A one-machine Slurm cluster for the search's batch stage (which uses Python to read JSON).
slurm_packages=(slurm-wlm munge python3)

need_packages() {
  local -n wanted="$1_packages"
  local missing=()
  for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  if ((${#missing[@]})); then
    if [[ $(id -u) -ne 0 ]]; then
      echo "Missing Debian packages: ${missing[*]}" >&2
      echo "Install them as root: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    echo "Installing ${missing[*]}"
    if [[ "${missing[*]}" == *:i386* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
      dpkg --add-architecture i386
    fi
    # Other sessions may be running apt at the same time: wait for their lock.
    apt-get -o DPkg::Lock::Timeout=600 update -q
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -q "${missing[@]}"
  fi
  need_chinese_locale
}

need_chinese_locale() {
  locale -a 2>/dev/null | grep -qi '^zh_CN\.utf-\?8$' && return
  if [[ $(id -u) -ne 0 ]]; then
    echo "The zh_CN.UTF-8 locale is missing: enable it in /etc/locale.gen and run locale-gen" >&2
    exit 1
  fi
  sed -i 's/^# *zh_CN.UTF-8/zh_CN.UTF-8/' /etc/locale.gen
  grep -q '^zh_CN.UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' >>/etc/locale.gen
  locale-gen >/dev/null
}

# The page's tools at the versions of web/package-lock.json: esbuild, which bundles the page, and
# the browser tests' playwright-core and axe-core. Installed with npm ci into web/node_modules
# when it is missing or older than the lock file (npm ci writes node_modules/.package-lock.json).
need_node_modules() {
  command -v npm >/dev/null || need_packages npm
  local web
  web="$(dirname "${BASH_SOURCE[0]}")/../web"
  [[ "$web/node_modules/.package-lock.json" -nt "$web/package-lock.json" ]] ||
    (cd "$web" && npm ci --no-audit --no-fund)
}
