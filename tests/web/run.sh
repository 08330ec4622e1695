#!/usr/bin/env bash
# Browser test of the web build: serves build-web/ (and the sample server's files, for the
# manifest) on 127.0.0.1 at a free port and runs the flow in headless Chromium. The flow and the
# offline tests drive the test build (build-web/test/, with the test hooks); the shipped page
# at the top of build-web is checked on its own: it loads, draws and answers a tap on Play.
#   tests/web/run.sh [BUILD_DIR]      (default: build-web; the server serves build-web only)
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$(pwd)
BUILD=${1:-build-web}
BUILD=$(cd "$BUILD" && pwd)
for f in index.html ironhold.js ironhold.wasm test/index.html test/ironhold.js test/ironhold.wasm; do
  [ -f "$BUILD/$f" ] || { echo "web test: $BUILD/$f is missing; run ./dev web first" >&2; exit 1; }
done
[ "$BUILD" = "$ROOT/build-web" ] || { echo "web test: tools/serve.py serves build-web/ only" >&2; exit 1; }
[ -d web/node_modules/playwright-core ] || { echo "web test: playwright-core is missing; run ./dev deps" >&2; exit 1; }

# The port a server on port 0 announces in its log (sed expression), waited for up to 5 s.
port_of() {  # log sed-expression what
  local port=
  for _ in $(seq 100); do
    port=$(sed -n "$2" "$1" | head -1)
    [ -n "$port" ] && { echo "$port"; return 0; }
    sleep 0.05
  done
  { echo "web test: $3 did not start:"; cat "$1"; } >&2
  return 1
}

# The same server as ./dev serve, on a free port: /web/ is the build, the rest the sample server;
# the script and the wasm precompressed, as ./dev serve hands them out.
tools/precompress.sh "$BUILD" "$BUILD/test"
LOG=$(mktemp)
python3 tools/serve.py --port 0 --root "$ROOT" >"$LOG" 2>&1 &
SERVER=$!
trap 'kill $SERVER 2>/dev/null || true; rm -f "$LOG"' EXIT
PORT=$(port_of "$LOG" 's|.*http://127\.0\.0\.1:\([0-9]*\)/web/.*|\1|p' "the server")

rm -rf "$BUILD/test-shots"
node tests/web/flow.mjs "http://127.0.0.1:$PORT/web/test/index.html" "$BUILD/test-shots"
node tests/web/shipped.mjs "http://127.0.0.1:$PORT/web/index.html" "http://127.0.0.1:$PORT/web/test/index.html" "$BUILD/test-shots"
# The installable page as ./dev dist ships it (tools/make_site.sh), served as a static host with
# precompressed files would: worker, installability, offline start, one game per origin, the
# studio's files.
SITE=$(mktemp -d)
tools/make_site.sh "$BUILD/test" "$SITE/web" >/dev/null
python3 -u tools/serve.py --port 0 --site "$SITE/web" >"$SITE/server.log" 2>&1 &
SITE_SERVER=$!
trap 'kill $SERVER $SITE_SERVER 2>/dev/null || true; rm -rf "$LOG" "$SITE"' EXIT
SITE_PORT=$(port_of "$SITE/server.log" 's|.*http://127\.0\.0\.1:\([0-9]*\)/.*|\1|p' "the site server")
node tests/web/offline.mjs "http://127.0.0.1:$SITE_PORT/index.html"
