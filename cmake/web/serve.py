#!/usr/bin/env python3
"""Serves build/web on 127.0.0.1 as a web server should: each file's precompressed copy
(NAME.br, NAME.gz) where the browser accepts that encoding, the manifest and the wasm with their
types, and the offline worker never from the HTTP cache.

usage: serve.py DIR PORT
"""
import http.server
import sys
from pathlib import Path

TYPES = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
    ".data": "application/octet-stream", ".webmanifest": "application/manifest+json", ".png": "image/png",
}


class Handler(http.server.BaseHTTPRequestHandler):
    root = Path(".")

    def do_HEAD(self):
        self.respond(body=False)

    def do_GET(self):
        self.respond(body=True)

    def respond(self, body):
        name = self.path.split("?", 1)[0].lstrip("/") or "index.html"
        path = self.root / name
        # Only the build's own files, by plain name: no folders, no hidden files.
        if "/" in name or name.startswith(".") or Path(name).suffix not in TYPES or not path.is_file():
            self.send_error(404)
            return
        accepted = {e.split(";")[0].strip() for e in self.headers.get("Accept-Encoding", "").split(",")}
        encoding, send = None, path
        for enc, suffix in (("br", ".br"), ("gzip", ".gz")):
            packed = Path(str(path) + suffix)
            if enc in accepted and packed.is_file():
                encoding, send = enc, packed
                break
        data = send.read_bytes()
        self.send_response(200)
        self.send_header("Content-Type", TYPES[path.suffix])
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Vary", "Accept-Encoding")
        # The loading bar counts the bytes as they arrive decompressed.
        self.send_header("X-Uncompressed-Length", str(path.stat().st_size))
        self.send_header("Cache-Control", "no-cache")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.end_headers()
        if body:
            self.wfile.write(data)


def main():
    Handler.root = Path(sys.argv[1])
    server = http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[2])), Handler)
    print(f"gridlight: http://127.0.0.1:{sys.argv[2]}/", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
