#!/usr/bin/env bash
# The release's checks, run by scripts/test.sh: source it from the checkout's root, then call
#   same_bytes_from_two_checkouts  the release of this commit from this checkout and from a second
#                                  clone at another path: the zips and SHA256SUMS byte for byte
#   unpacked_release_runs          each zip of dist/ unpacked into a folder whose path holds a
#                                  space and Chinese characters, and run from there under Wine and
#                                  in Chromium
# Both stop at the first check that fails, saying what differs or what did not work.

same_bytes_from_two_checkouts() {
  if ! git diff --quiet HEAD; then
    echo "The checkout has changes that are not committed; the second clone builds the commit" >&2
    return 1
  fi
  bash scripts/release.sh
  local twin="$root/build/second_checkout/morrowgate"
  rm -rf "$twin"
  git clone -q --no-local "$root" "$twin"
  git -C "$twin" checkout -q --detach "$(git rev-parse HEAD)"
  (cd "$twin" && bash scripts/release.sh)
  local file differ=0
  for file in dist/*.zip dist/SHA256SUMS; do
    if cmp -s "$file" "$twin/$file"; then
      echo "the same bytes from both checkouts: $file ($(stat -c %s "$file") bytes)"
    else
      echo "$file differs between $root and $twin" >&2
      differ=1
    fi
  done
  # A difference is named down to the entries and the bytes within them.
  ((differ == 0)) || python3 - "$root/dist" "$twin/dist" <<'PYTHON' >&2
import pathlib, sys, zipfile
first, second = (pathlib.Path(folder) for folder in sys.argv[1:])
for path in sorted(first.glob("*.zip")):
    a, b = zipfile.ZipFile(path), zipfile.ZipFile(second / path.name)
    if [(i.filename, i.date_time, i.external_attr) for i in a.infolist()] != \
            [(i.filename, i.date_time, i.external_attr) for i in b.infolist()]:
        print(f"{path.name}: the entries' names, order, times or modes differ")
    for name in sorted(set(a.namelist()) & set(b.namelist())):
        x, y = a.read(name), b.read(name)
        if x != y:
            at = next((i for i, (p, q) in enumerate(zip(x, y)) if p != q), min(len(x), len(y)))
            print(f"{path.name}: {name} differs from byte {at} ({len(x)} and {len(y)} bytes)")
PYTHON
  return "$differ"
}

unpacked_release_runs() {
  need_packages browser
  [[ -f dist/SHA256SUMS ]] || bash scripts/release.sh
  (cd dist && sha256sum --check --quiet SHA256SUMS)
  local version
  version="$(head -n 1 VERSION)"
  # The page's tests judge it by the native programs; the driver waits for the main window.
  native_build morrowgate-cli fips_trace
  build_for_windows x86_64 build/windows window_driver
  need_node_modules
  source scripts/wine_env.sh
  MORROWGATE_OWN_DISPLAY=1 start_wine_session "$root/build/unpacked" Default
  local bits folder
  for bits in win64 win32; do
    folder="$root/build/unpacked/$bits/DES 课堂 教学/morrowgate-$version-$bits"
    rm -rf "$root/build/unpacked/$bits"
    mkdir -p "$(dirname "$folder")"
    unzip -q "dist/morrowgate-$version-$bits.zip" -d "$(dirname "$folder")"
    echo "--- $bits, unpacked into $folder"
    programs_are "$bits" "$folder"
    main_window_opens "$folder" "$root/build/unpacked/$bits/main_window.png"
    worked_example_enciphers "$folder"
    page_shows_worked_example "$folder"
  done
}

# programs_are win64|win32 FOLDER: both programs are Windows programs of that word size.
programs_are() {
  local format="pei-x86-64"
  [[ "$1" == win32 ]] && format="pei-i386"
  local program
  for program in "$2/Morrowgate.exe" "$2/morrowgate-cli.exe"; do
    if ! LC_ALL=C x86_64-w64-mingw32-objdump -f "$program" | grep -q "file format $format\$"; then
      echo "$program is not of the format $format" >&2
      return 1
    fi
  done
  echo "both programs are $format"
}

# main_window_opens FOLDER SCREENSHOT: the program starts from the folder, its main window shows
# (screenshot taken), and File, Exit ends it with exit code 0.
main_window_opens() {
  local driver="$root/build/windows/tools/window_driver.exe" program
  source "$root/build/windows/resource_ids.sh"
  (cd "$1" && exec wine Morrowgate.exe) &
  program=$!
  if ! wine "$driver" wait-main; then
    echo "The main window of $1/Morrowgate.exe did not appear" >&2
    kill "$program" 2>/dev/null || true
    return 1
  fi
  import -window root "$2"
  wine "$driver" command "$IDM_EXIT"
  wait "$program"
  echo "the main window opened and closed (screenshot: $2)"
}

# worked_example_enciphers FOLDER: the console program gives the published worked example's
# ciphertext for its key and plaintext.
worked_example_enciphers() {
  local example="tests/data/des_worked_example.txt" key plain cipher said
  key="$(sed -n 's/^KEY //p' "$example")"
  plain="$(sed -n 's/^PLAIN //p' "$example")"
  cipher="$(sed -n 's/^CIPHER //p' "$example")"
  said="$(cd "$1" && wine morrowgate-cli.exe encrypt --key-hex "$key" --hex "$plain" | tr -d '\r')"
  if [[ "$said" != "$cipher" ]]; then
    echo "morrowgate-cli.exe encrypt --key-hex $key --hex $plain printed '$said', not $cipher" >&2
    return 1
  fi
  echo "morrowgate-cli.exe encrypt gave the worked example's $cipher"
}

# page_shows_worked_example FOLDER: the page of the folder, opened from the disk and served from
# it, shows the worked example in the round view and the release in its footer.
page_shows_worked_example() {
  local report
  report="$(cd web && MORROWGATE_WEB_FOLDER="$1" node --test --test-concurrency=1 \
    --test-name-pattern='published worked example|names the release' \
    tests/round_view.test.mjs tests/footer.test.mjs 2>&1)" || {
    echo "$report" >&2
    return 1
  }
  # A pattern that matched nothing would pass too.
  if ! grep -qE '^# pass [1-9]' <<<"$report"; then
    echo "$report" >&2
    echo "No test of the page ran" >&2
    return 1
  fi
  echo "the page from the folder: $(grep -E '^# pass' <<<"$report")"
}
