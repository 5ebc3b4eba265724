#!/usr/bin/env python3
"""Completes build/web after the link: the page's own files beside index.js, index.wasm,
index.data and what the page loads after the first frame, later.js and later.data (the manifest, the icons, the offline worker, named for this build), and a
precompressed copy of each file, NAME.br and NAME.gz, for servers that send those as they are.

usage: site.py PAGE_DIR OUT_DIR
"""
import gzip
import hashlib
import json
import shutil
import sys
from pathlib import Path

import brotli

sys.path.insert(0, str(Path(__file__).parent))
import icons  # noqa: E402

GAME = ["index.js", "index.wasm", "index.data", "later.js", "later.data"]
PAGE = ["index.html", "manifest.webmanifest"]
# Compressing gains nothing on these.
STORED = {".png"}


def write_if_changed(path, data):
    if not path.exists() or path.read_bytes() != data:
        path.write_bytes(data)


def compress(path):
    data = path.read_bytes()
    for suffix, make in ((".br", lambda d: brotli.compress(d, quality=11)), (".gz", lambda d: gzip.compress(d, 9, mtime=0))):
        packed = Path(str(path) + suffix)
        # Unchanged input, unchanged output: brotli's best quality takes seconds on the code.
        if packed.exists() and packed.stat().st_mtime >= path.stat().st_mtime:
            continue
        packed.write_bytes(make(data))


def main():
    page, out = Path(sys.argv[1]), Path(sys.argv[2])
    for name in PAGE:
        write_if_changed(out / name, (page / name).read_bytes())
    if not all((out / name).exists() for name in icons.ICONS):
        icons.main_into(out)
    files = PAGE + GAME + list(icons.ICONS)
    build = hashlib.sha256()
    for name in files:
        build.update(name.encode() + b"\0" + (out / name).read_bytes())
    worker = (page / "sw.js").read_text()
    worker = worker.replace("'@BUILD@'", json.dumps(build.hexdigest()[:16])).replace("@FILES@", json.dumps(files))
    write_if_changed(out / "sw.js", worker.encode())
    for name in files + ["sw.js"]:
        if Path(name).suffix not in STORED:
            compress(out / name)


if __name__ == "__main__":
    main()
