#!/usr/bin/env python3
"""Serves the sample server (manifests, promotion list, logos, walkthrough page) at / and the
web build at /web/, or with --site one site folder (./dev dist's dist/web) at /, on loopback
only, with Python's standard library. A file with a fresh NAME.br or NAME.gz beside it
(tools/precompress.sh) goes out compressed to a client that accepts that encoding.

    python3 tools/serve.py [--port 8377] [--root REPO] [--bind 127.0.0.1] [--site DIR]
"""
import argparse
import email.utils
import functools
import http.server
import os
import sys
import urllib.parse

# Precompressed copies by preference: brotli is the smaller.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted_codings(header):
    """Content codings an Accept-Encoding value allows, with their weights ("br;q=0" refuses)."""
    weights = {}
    for part in header.split(","):
        fields = [f.strip() for f in part.split(";")]
        coding = fields[0].lower()
        if not coding:
            continue
        q = 1.0
        for f in fields[1:]:
            if f.lower().startswith("q="):
                try:
                    q = float(f[2:])
                except ValueError:
                    q = 0.0
        weights[coding] = q
    return weights


def pick_encoding(header, available):
    """The coding of `available` (names, by preference) the client weighs highest, or None."""
    weights = accepted_codings(header or "")
    best, best_q = None, 0.0
    for name in available:
        q = weights.get(name, weights.get("*", 0.0))
        if q > best_q:
            best, best_q = name, q
    return best


class Handler(http.server.SimpleHTTPRequestHandler):
    """Maps /web/... to build-web/ and everything else to server/ (with --site, everything to
    the site folder).

    The stock translate_path drops "..", empty and drive segments, so no request reaches a
    file outside the two folders."""

    def __init__(self, *args, server_dir, web_dir, **kwargs):
        self._server_dir = server_dir
        self._web_dir = web_dir
        self._vary = False
        super().__init__(*args, directory=server_dir, **kwargs)

    def translate_path(self, path):
        url_path = urllib.parse.urlsplit(path).path
        if self._web_dir and (url_path == "/web" or url_path.startswith("/web/")):
            self.directory = self._web_dir
            path = url_path[len("/web"):] or "/"
        else:
            self.directory = self._server_dir
        return super().translate_path(path)

    def send_head(self):
        self._vary = False
        path = self.translate_path(self.path)
        if not os.path.isfile(path):
            return super().send_head()
        # Copies older than the file are left over from an earlier build: never serve them.
        mtime = os.stat(path).st_mtime_ns
        fresh = {name: path + ext for name, ext in ENCODINGS
                 if os.path.isfile(path + ext) and os.stat(path + ext).st_mtime_ns >= mtime}
        if not fresh:
            return super().send_head()
        self._vary = True
        coding = pick_encoding(self.headers.get("Accept-Encoding"), [n for n, _ in ENCODINGS if n in fresh])
        if coding is None:
            return super().send_head()
        try:
            f = open(fresh[coding], "rb")
        except OSError:
            return super().send_head()
        try:
            st = os.fstat(f.fileno())
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", coding)
            self.send_header("Content-Length", str(st.st_size))
            self.send_header("Last-Modified", email.utils.formatdate(st.st_mtime, usegmt=True))
            self.end_headers()
            return f
        except Exception:
            f.close()
            raise

    def end_headers(self):
        # Every start fetches the current manifest: never serve it from a cache.
        self.send_header("Cache-Control", "no-store")
        # A file with compressed copies differs by the request's Accept-Encoding.
        if self._vary:
            self.send_header("Vary", "Accept-Encoding")
        super().end_headers()


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8377, help="port (default 8377; 0 picks a free one)")
    parser.add_argument("--root", default=os.path.dirname(here), help="the repository (default: this script's)")
    parser.add_argument("--bind", default="127.0.0.1", help="address to listen on (default 127.0.0.1)")
    parser.add_argument("--site", help="serve only this site folder (as ./dev dist writes it) at /")
    args = parser.parse_args(argv)

    if args.site:
        server_dir, web_dir = os.path.abspath(args.site), None
        if not os.path.isdir(server_dir):
            print(f"serve.py: no site folder at {server_dir}", file=sys.stderr)
            return 2
    else:
        root = os.path.abspath(args.root)
        server_dir = os.path.join(root, "server")
        web_dir = os.path.join(root, "build-web")
        if not os.path.isdir(server_dir):
            print(f"serve.py: no server folder at {server_dir}; pass --root with the repository", file=sys.stderr)
            return 2
    handler = functools.partial(Handler, server_dir=server_dir, web_dir=web_dir)
    with http.server.ThreadingHTTPServer((args.bind, args.port), handler) as httpd:
        host, port = httpd.server_address[:2]
        if web_dir:
            print(f"serving {server_dir} at http://{host}:{port}/ and {web_dir} at http://{host}:{port}/web/", flush=True)
        else:
            print(f"serving the site {server_dir} at http://{host}:{port}/", flush=True)
        try:
            httpd.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
