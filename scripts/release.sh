#!/usr/bin/env bash
# Builds the release for Windows: dist/morrowgate-VERSION-win64.zip and -win32.zip, each with one
# top folder of that name holding Morrowgate.exe, morrowgate-cli.exe, the one-file page
# morrowgate.html, README.zh-CN.md and README.md, LICENSE and THIRD_PARTY_NOTICES.md, and
# dist/SHA256SUMS. VERSION is the repository's VERSION file. The same commit gives the same bytes in
# any checkout: every entry is dated by SOURCE_DATE_EPOCH (by default the time of the commit; give
# it when there is no git history), which is also the time stamp that stripping writes into the
# programs' PE headers; the programs hold no folder names of the checkout, and every entry has a
# fixed mode and place.
# Installs the Debian packages it needs when they are missing. Usage: bash scripts/release.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
source scripts/build_lock.sh
hold_build_folder "$@"
source scripts/setup.sh
need_packages release

export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}"
# The folders that CPack makes take their modes from the umask.
umask 022
version="$(head -n 1 VERSION)"

bash scripts/web.sh --build
rm -rf dist
mkdir dist
for target in x86_64:win64 i686:win32; do
  arch="${target%%:*}" bits="${target#*:}"
  build_dir="build/release/$bits"
  cmake -S . -B "$build_dir" -DCMAKE_TOOLCHAIN_FILE="cmake/mingw-w64-$arch.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DMORROWGATE_PAGE="$root/build/web/morrowgate.html" >/dev/null
  cmake --build "$build_dir" -j "${MORROWGATE_JOBS:-$(nproc)}" --target Morrowgate morrowgate-cli
  rm -rf "$build_dir/package"
  (cd "$build_dir" && cpack -G ZIP >/dev/null)
  cp "$build_dir/package/morrowgate-$version-$bits.zip" dist/
done
(cd dist && sha256sum -- *.zip >SHA256SUMS)
echo "Wrote the release $version in $root/dist:"
(cd dist && ls -l -- *.zip && cat SHA256SUMS)
