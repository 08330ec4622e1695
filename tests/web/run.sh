#!/usr/bin/env bash
# Browser test of the web build: serves build-web/ (and the sample server's files, for the
# manifest) on 127.0.0.1 at a free port and runs the flow in headless Chromium.
#   tests/web/run.sh [BUILD_DIR]      (default: build-web; the server serves build-web only)
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$(pwd)
BUILD=${1:-build-web}
BUILD=$(cd "$BUILD" && pwd)
for f in index.html ironhold.js ironhold.wasm; do
  [ -f "$BUILD/$f" ] || { echo "web test: $BUILD/$f is missing; run ./dev web first" >&2; exit 1; }
done
[ "$BUILD" = "$ROOT/build-web" ] || { echo "web test: tools/serve.py serves build-web/ only" >&2; exit 1; }
[ -d web/node_modules/playwright-core ] || { echo "web test: playwright-core is missing; run ./dev deps" >&2; exit 1; }

# The same server as ./dev serve, on a free port: /web/ is the build, the rest the sample server.
LOG=$(mktemp)
python3 tools/serve.py --port 0 --root "$ROOT" >"$LOG" 2>&1 &
SERVER=$!
trap 'kill $SERVER 2>/dev/null || true; rm -f "$LOG"' EXIT
PORT=
for _ in $(seq 100); do
  PORT=$(sed -n 's|.*http://127\.0\.0\.1:\([0-9]*\)/web/.*|\1|p' "$LOG" | head -1)
  [ -n "$PORT" ] && break
  sleep 0.05
done
[ -n "$PORT" ] || { echo "web test: the server did not start:" >&2; cat "$LOG" >&2; exit 1; }

rm -rf "$BUILD/test-shots"
node tests/web/flow.mjs "http://127.0.0.1:$PORT/web/index.html" "$BUILD/test-shots"
# The installable page as ./dev dist ships it (tools/make_site.sh), on a plain static server of
# its own: worker, installability, offline start, one game per origin, the studio's files.
SITE=$(mktemp -d)
tools/make_site.sh "$BUILD" "$SITE/web" >/dev/null
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$SITE/web" >"$SITE/server.log" 2>&1 &
SITE_SERVER=$!
trap 'kill $SERVER $SITE_SERVER 2>/dev/null || true; rm -rf "$LOG" "$SITE"' EXIT
SITE_PORT=
for _ in $(seq 100); do
  SITE_PORT=$(sed -n 's/.* port \([0-9]*\) .*/\1/p' "$SITE/server.log" | head -1)
  [ -n "$SITE_PORT" ] && break
  sleep 0.05
done
[ -n "$SITE_PORT" ] || { echo "web test: the site server did not start:" >&2; cat "$SITE/server.log" >&2; exit 1; }
node tests/web/offline.mjs "http://127.0.0.1:$SITE_PORT/index.html"
