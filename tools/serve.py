#!/usr/bin/env python3
"""Serves the sample server (manifests, promotion list, logos, walkthrough page) at / and the
web build at /web/, on loopback only, with Python's standard library.

    python3 tools/serve.py [--port 8377] [--root REPO] [--bind 127.0.0.1]
"""
import argparse
import functools
import http.server
import os
import sys
import urllib.parse


class Handler(http.server.SimpleHTTPRequestHandler):
    """Maps /web/... to build-web/ and everything else to server/.

    The stock translate_path drops "..", empty and drive segments, so no request reaches a
    file outside the two folders."""

    def __init__(self, *args, server_dir, web_dir, **kwargs):
        self._server_dir = server_dir
        self._web_dir = web_dir
        super().__init__(*args, directory=server_dir, **kwargs)

    def translate_path(self, path):
        url_path = urllib.parse.urlsplit(path).path
        if url_path == "/web" or url_path.startswith("/web/"):
            self.directory = self._web_dir
            path = url_path[len("/web"):] or "/"
        else:
            self.directory = self._server_dir
        return super().translate_path(path)

    def end_headers(self):
        # Every start fetches the current manifest: never serve it from a cache.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8377, help="port (default 8377; 0 picks a free one)")
    parser.add_argument("--root", default=os.path.dirname(here), help="the repository (default: this script's)")
    parser.add_argument("--bind", default="127.0.0.1", help="address to listen on (default 127.0.0.1)")
    args = parser.parse_args(argv)

    root = os.path.abspath(args.root)
    server_dir = os.path.join(root, "server")
    web_dir = os.path.join(root, "build-web")
    if not os.path.isdir(server_dir):
        print(f"serve.py: no server folder at {server_dir}; pass --root with the repository", file=sys.stderr)
        return 2
    handler = functools.partial(Handler, server_dir=server_dir, web_dir=web_dir)
    with http.server.ThreadingHTTPServer((args.bind, args.port), handler) as httpd:
        host, port = httpd.server_address[:2]
        print(f"serving {server_dir} at http://{host}:{port}/ and {web_dir} at http://{host}:{port}/web/", flush=True)
        try:
            httpd.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
