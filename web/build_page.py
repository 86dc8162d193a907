#!/usr/bin/env python3
"""Writes the page as one self-contained file: the template web/page/index.html with the styles,
the module (built with -sSINGLE_FILE, the WebAssembly inside as base64), the page's scripts and the
release's version (the repository's VERSION file, for the footer) put in place, so that nothing is
fetched and the file works opened straight from the disk.

Usage: build_page.py MODULE_JS OUTPUT_HTML [VIEW_SCRIPT...]

Each VIEW_SCRIPT (a view built elsewhere, such as the key search's) runs after the page's own views
and before the shell that starts the page."""
import json
import pathlib
import sys

PAGE = pathlib.Path(__file__).resolve().parent / "page"
VERSION = PAGE.parent.parent / "VERSION"
# Code page 936's table, the one file that the command-line program builds in too.
CODE_PAGE_936 = PAGE.parent.parent / "code_pages" / "code_page_936.txt"
# The page's scripts in the order they run: helpers, state, registry and engine first, then one
# file per view (the tabs follow this order), and the shell that starts the page last.
SCRIPTS = [
    "say.js", "dom.js", "display.js", "state.js", "views.js", "engine.js", "code_page.js", "glossary.js",
    "intros.js", "des_diagram.js", "round_overview.js", "view_guide.js", "view_panels.js",
    "view_round.js", "view_wiring.js",
    "view_avalanche.js", "view_key.js",
    "view_sbox.js", "view_complement.js", "view_double.js", "shell.js",
]


def code_page_936_script():
    """The script that gives code_page.js the table, as MG.codePage936Table, before it runs."""
    text = CODE_PAGE_936.read_text(encoding="utf-8")
    table = json.dumps(text, ensure_ascii=False)
    return f"window.MG = window.MG || {{}};\nMG.codePage936Table = {table};\n"


def inline(text):
    """Text made safe inside a <script> or <style> element."""
    return text.replace("</script", "<\\/script").replace("</style", "<\\/style")


def main(module_js, output, view_scripts):
    page = (PAGE / "index.html").read_text(encoding="utf-8")
    files = [PAGE / "scripts" / name for name in SCRIPTS]
    files[-1:-1] = [pathlib.Path(name) for name in view_scripts]
    texts = [path.read_text(encoding="utf-8") for path in files]
    texts.insert(SCRIPTS.index("code_page.js"), code_page_936_script())
    scripts = "\n".join(texts)
    parts = {
        "/* styles */": (PAGE / "styles.css").read_text(encoding="utf-8"),
        "/* module */": pathlib.Path(module_js).read_text(encoding="utf-8"),
        "/* scripts */": scripts,
        "/* version */": VERSION.read_text(encoding="utf-8").strip(),
    }
    for marker, text in parts.items():
        if page.count(marker) != 1:
            sys.exit(f"build_page.py: {marker} is not in the template exactly once")
        page = page.replace(marker, inline(text))
    pathlib.Path(output).write_text(page, encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
