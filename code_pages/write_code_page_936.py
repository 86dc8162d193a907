#!/usr/bin/env python3
"""Writes code_pages/code_page_936.txt, the one table of Windows' code page 936 that the command-line
program and the page read, from Windows' own table as Wine ships it (/usr/share/wine/nls/c_936.nls,
package wine64). check_code_page_936.py checks both programs against that file again.

The table's lines, after two of comment (#): a single byte that has a character of its own (80, FF)
in two hexadecimal digits, a tab and its character; then each lead byte 81 ... FE, a tab and the
190 characters of its trail bytes 40 ... 7E and 80 ... FE. The bytes 00 ... 7F are ASCII.

Usage: write_code_page_936.py [NLS_FILE]"""
import pathlib
import sys

from check_code_page_936 import DEFAULT_NLS, windows_tables

TABLE = pathlib.Path(__file__).resolve().parent / "code_page_936.txt"
TRAILS = [trail for trail in range(0x40, 0xFF) if trail != 0x7F]


def main():
    decode, _ = windows_tables(sys.argv[1] if len(sys.argv) > 1 else DEFAULT_NLS)
    lines = ["# Windows' code page 936: written by write_code_page_936.py from Wine's c_936.nls.",
             "# A byte or lead byte in hexadecimal, a tab, its character or its 190 trail bytes'."]
    lines += [f"{byte:02X}\t{decode[byte]}" for byte in range(0x80, 0x100) if byte in decode]
    for lead in range(0x81, 0xFF):
        lines.append(f"{lead:02X}\t" + "".join(decode[(lead << 8) | trail] for trail in TRAILS))
    TABLE.write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
