#!/usr/bin/env python3
"""A loopback HTTP server with hostile answers, for the download tests.

Usage: hostile_server.py DIR. Prints "port N" once listening on 127.0.0.1. A request whose path
ends in one of the names below gets that answer; any other path is served from DIR (404 when
the file is missing).
  big50.manifest.json       a 50 MiB answer with its length announced
  endless.manifest.json     an answer that never ends (no length, bytes as fast as they go)
  stall.manifest.json       the headers and a few bytes, then nothing for two minutes
  trickle.manifest.json     the headers, then one byte every 0.2 s for two minutes
"""
import http.server
import os
import sys
import time


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def head(self, length=None):
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        if length is not None:
            self.send_header("Content-Length", str(length))
        else:
            self.send_header("Connection", "close")
        self.end_headers()

    def do_GET(self):
        path = self.path.split("?")[0]
        try:
            if path.endswith("/big50.manifest.json"):
                size = 50 << 20
                self.head(size)
                chunk = b" " * (1 << 16)
                for _ in range(size // len(chunk)):
                    self.wfile.write(chunk)
            elif path.endswith("/endless.manifest.json"):
                self.head()
                self.wfile.write(b'{"ad_enable_all": [')
                while True:
                    self.wfile.write(b"0," * 32768)
            elif path.endswith("/stall.manifest.json"):
                self.head(4096)
                self.wfile.write(b'{"ad_enable_all": ')
                self.wfile.flush()
                time.sleep(120)
            elif path.endswith("/trickle.manifest.json"):
                self.head(4096)
                for _ in range(600):
                    self.wfile.write(b" ")
                    self.wfile.flush()
                    time.sleep(0.2)
            else:
                self.serve_file(path)
        except (BrokenPipeError, ConnectionResetError):
            pass

    def serve_file(self, path):
        full = os.path.normpath(os.path.join(ROOT, path.lstrip("/")))
        if not full.startswith(ROOT) or not os.path.isfile(full):
            self.send_error(404)
            return
        with open(full, "rb") as f:
            body = f.read()
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True


if __name__ == "__main__":
    ROOT = os.path.abspath(sys.argv[1])
    server = Server(("127.0.0.1", 0), Handler)
    print("port %d" % server.server_address[1], flush=True)
    server.serve_forever()
