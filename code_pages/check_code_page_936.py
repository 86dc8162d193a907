#!/usr/bin/env python3
"""Checks code page 936 as the page and the command-line program have it, from the one table
code_pages/code_page_936.txt, against Windows' own, as Wine ships it (/usr/share/wine/nls/c_936.nls,
package wine64), code by code: the character of every single byte and of every double-byte code,
and the bytes of every character that has a form (Windows' WideCharToMultiByte with
WC_NO_BEST_FIT_CHARS: a character whose code decodes back to it). The page's table is made in
Debian's chromium, headless, by the page's own code_page.js, bundled with what it imports by the
page's esbuild (web/node_modules, see need_node_modules); the command-line program's bytes are
those that `morrowgate-cli --encoding gbk encrypt --json` reads from every such character. Prints
each difference and exits 1 if there is one.

Usage: check_code_page_936.py [--cli PROGRAM] [NLS_FILE]"""
import html
import json
import pathlib
import re
import struct
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
WEB = ROOT / "web"
ESBUILD = WEB / "node_modules" / ".bin" / "esbuild"
# The page's code_page.js, which shows the tables it makes.
TABLES_SCRIPT = ("import { codePages } from './page/scripts/code_page.js';\n"
                 "document.getElementById('out').textContent = JSON.stringify(codePages.tables());\n")

DEFAULT_NLS = "/usr/share/wine/nls/c_936.nls"


def windows_tables(path):
    """{code: character} and {character: code} of a double-byte code page file."""
    data = pathlib.Path(path).read_bytes()
    words = struct.unpack(f"<{len(data) // 2}H", data[: len(data) // 2 * 2])
    header = words[0]
    default = words[4]  # the character of a code with none
    wide_table = header + words[header] + 1
    single = words[header + 1 : header + 257]
    at = header + 257
    if words[at]:  # a glyph table, unused here
        at += 256
    # After the count of lead-byte ranges, each byte's offset (0 for a single byte); a lead byte's
    # table of 256 characters stands at offsets + its offset.
    offsets = at + 2
    decode = {}
    for byte in range(256):
        if words[offsets + byte] == 0 and (single[byte] != default or byte == default):
            decode[byte] = chr(single[byte])
        for trail in range(256) if words[offsets + byte] else ():
            character = words[offsets + words[offsets + byte] + trail]
            if character != default:
                decode[(byte << 8) | trail] = chr(character)
    encode = {}
    for character in range(0xD800):
        code = words[wide_table + character]
        if decode.get(code) == chr(character):
            encode[chr(character)] = code
    for character in range(0xE000, 0x10000):
        code = words[wide_table + character]
        if decode.get(code) == chr(character):
            encode[chr(character)] = code
    return decode, encode


def page_tables():
    """The page's {code: character} and {character: code}, made in chromium."""
    script = subprocess.run(
        [str(ESBUILD), "--bundle", "--format=iife", "--charset=utf8", "--loader:.txt=text"],
        input=TABLES_SCRIPT, cwd=WEB, check=True, capture_output=True, text=True,
        encoding="utf-8").stdout.replace("</script", "<\\/script")
    page = ("<!doctype html><meta charset='utf-8'><pre id='out'></pre><script>" + script +
            "</script>")
    with tempfile.TemporaryDirectory() as folder:
        file = pathlib.Path(folder) / "table.html"
        file.write_text(page, encoding="utf-8")
        dom = subprocess.run(
            ["chromium", "--headless", "--no-sandbox", "--disable-gpu", f"--user-data-dir={folder}",
             "--dump-dom", file.as_uri()],
            check=True, capture_output=True, text=True, encoding="utf-8").stdout
    text = re.search(r"<pre id=\"out\">(.*)</pre>", dom, re.S).group(1)
    tables = json.loads(html.unescape(text))
    decode = {code: character for code, character in tables["decode"]}

    def code_of(byte_string):
        return int.from_bytes(byte_string.encode("latin-1"), "big")

    encode = {character: code_of(bytes_) for character, bytes_ in tables["encode"]}
    return decode, encode


# The most bytes that one run of the program takes as a text.
CLI_TEXT_BYTES = 8191


def cli_differences(program, encode):
    """Each character whose bytes from the program differ from Windows', as (character, bytes
    from the program, Windows' bytes); the characters go in runs of at most what one text takes."""
    def bytes_of(text):
        run = subprocess.run([program, "--lang", "en", "--encoding", "gbk", "--json", "encrypt",
                              "--key-hex", "133457799BBCDFF1", f"--text={text}"],
                             capture_output=True, text=True, encoding="utf-8")
        if run.returncode != 0:
            return run.stderr.strip()
        return bytes.fromhex(json.loads(run.stdout)["input"])

    def windows_bytes(character):
        code = encode[character]
        return code.to_bytes(1 if code < 0x100 else 2, "big")

    characters = [character for character in sorted(encode) if character != "\0"]
    differences = []
    while characters:
        run, size = [], 0
        while characters and size + len(windows_bytes(characters[0])) <= CLI_TEXT_BYTES:
            size += len(windows_bytes(characters[0]))
            run.append(characters.pop(0))
        if bytes_of("".join(run)) != b"".join(windows_bytes(c) for c in run):
            differences += [(c, bytes_of(c), windows_bytes(c)) for c in run
                            if bytes_of(c) != windows_bytes(c)]
    return differences


def main():
    arguments = sys.argv[1:]
    program = None
    if arguments[:1] == ["--cli"]:
        program, arguments = arguments[1], arguments[2:]
    nls = arguments[0] if arguments else DEFAULT_NLS
    windows_decode, windows_encode = windows_tables(nls)
    page_decode, page_encode = page_tables()
    differences = 0
    for code in sorted(set(windows_decode) | set(page_decode)):
        if windows_decode.get(code) != page_decode.get(code):
            differences += 1
            print(f"decode {code:X}: Windows {windows_decode.get(code)!r}, page {page_decode.get(code)!r}")
    for character in sorted(set(windows_encode) | set(page_encode)):
        if windows_encode.get(character) != page_encode.get(character):
            differences += 1
            print(f"encode U+{ord(character):04X}: Windows {windows_encode.get(character)}, "
                  f"page {page_encode.get(character)}")
    print(f"the page: {len(windows_decode)} codes and {len(windows_encode)} characters of Windows' "
          f"code page 936 compared: {differences} differences")
    if program:
        found = cli_differences(program, windows_encode)
        for character, given, windows in found:
            print(f"encode U+{ord(character):04X}: Windows {windows.hex().upper()}, "
                  f"{program} {given.hex().upper() if isinstance(given, bytes) else given}")
        print(f"{program}: {len(windows_encode) - 1} characters (all but U+0000) compared: "
              f"{len(found)} differences")
        differences += len(found)
    sys.exit(1 if differences else 0)


if __name__ == "__main__":
    main()
