#!/usr/bin/env bash
# Size, start and cost of the web build next to a minimal Phaser page (Phaser as pinned in
# web/package.json, installed by ./dev deps) and an empty Emscripten page, in one run (not a
# test: it prints figures). Needs ./dev web first; the empty page is built here with the game's
# link options (build-web/bench-empty).
#   bench/web.sh [LOADS]   (default 5 loads of each page)
# With BENCH_RESULTS set, appends its headline figures to that file for ./dev bench's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD=$ROOT/build-web
LOADS=${1:-5}
for f in index.html ironhold.js ironhold.wasm test/index.html; do
  [ -f "$BUILD/$f" ] || { echo "web bench: $BUILD/$f is missing; run ./dev web first" >&2; exit 1; }
done
[ -d web/node_modules/playwright-core ] || { echo "web bench: playwright-core is missing; run ./dev deps" >&2; exit 1; }
PJS=$ROOT/web/node_modules/phaser/dist/phaser.min.js
[ -f "$PJS" ] || { echo "web bench: Phaser is missing; run ./dev deps" >&2; exit 1; }
command -v brotli >/dev/null || { echo "web bench: the brotli program is missing; run ./dev deps" >&2; exit 1; }
record() { if [ -n "${BENCH_RESULTS:-}" ]; then echo "$1 $2" >>"$BENCH_RESULTS"; fi; }

# The empty page, rebuilt when its source is newer.
EMPTY=$BUILD/bench-empty
if [ ! "$EMPTY/empty.wasm" -nt bench/web/empty_page.c ]; then
  mkdir -p "$EMPTY"
  NODE_PATH=/usr/share/nodejs emcc -O3 bench/web/empty_page.c -o "$EMPTY/empty.js" \
    -sFILESYSTEM=0 -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 \
    -sMALLOC=emmalloc -sASSERTIONS=0
fi
cp bench/web/empty.html "$EMPTY/index.html"

size() { stat -c %s "$1"; }
gz() { gzip -9 -n -c "$1" | wc -c; }
br() { brotli -q 11 -c "$1" | wc -c; }
kb() { awk -v b="$1" 'BEGIN { printf "%.1f", b / 1024 }'; }
JS=$BUILD/ironhold.js WASM=$BUILD/ironhold.wasm
PHASER_VERSION=$(node -p "require('$ROOT/web/node_modules/phaser/package.json').version")
echo "web bench: download sizes (KiB: raw / gzip -9 / brotli q11)"
line() { printf '  %-34s %8s / %8s / %8s\n' "$1" "$(kb "$2")" "$(kb "$3")" "$(kb "$4")"; }
line "ironhold.wasm" "$(size "$WASM")" "$(gz "$WASM")" "$(br "$WASM")"
line "ironhold.js" "$(size "$JS")" "$(gz "$JS")" "$(br "$JS")"
RAW=$(( $(size "$WASM") + $(size "$JS") )) GZ=$(( $(gz "$WASM") + $(gz "$JS") )) BR=$(( $(br "$WASM") + $(br "$JS") ))
line "ironhold wasm + js" "$RAW" "$GZ" "$BR"
line "index.html" "$(size "$BUILD/index.html")" "$(gz "$BUILD/index.html")" "$(br "$BUILD/index.html")"
line "phaser.min.js $PHASER_VERSION" "$(size "$PJS")" "$(gz "$PJS")" "$(br "$PJS")"
line "empty page wasm + js" "$(( $(size "$EMPTY/empty.wasm") + $(size "$EMPTY/empty.js") ))" \
  "$(( $(gz "$EMPTY/empty.wasm") + $(gz "$EMPTY/empty.js") ))" "$(( $(br "$EMPTY/empty.wasm") + $(br "$EMPTY/empty.js") ))"
record web.payload.gzip "$GZ"
record web.payload.brotli "$BR"
record web.phaser.version "$PHASER_VERSION"
record web.phaser.gzip "$(gz "$PJS")"
record web.phaser.brotli "$(br "$PJS")"

# One loopback server for the pages: /game/ is the build, /phaser/ and /empty/ the references.
# The sizes above are the shipped page's; the timings need the test hooks (the game's state, the
# benchmark's tween), so /game/ is the test build of the same objects (build-web/test/).
SITE=$(mktemp -d)
LOG=$(mktemp)
SERVER=
trap '[ -n "$SERVER" ] && kill $SERVER 2>/dev/null; rm -rf "$SITE" "$LOG"' EXIT
ln -s "$BUILD/test" "$SITE/game"
ln -s "$EMPTY" "$SITE/empty"
for d in server/*/; do ln -s "$ROOT/$d" "$SITE/$(basename "$d")"; done  # the manifest and promotion files
mkdir "$SITE/phaser"
cp bench/web/phaser.html "$SITE/phaser/index.html"
cp "$PJS" "$SITE/phaser/phaser.min.js"
python3 -m http.server 0 --bind 127.0.0.1 --directory "$SITE" >"$LOG" 2>&1 &
SERVER=$!
PORT=
for _ in $(seq 100); do
  PORT=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$LOG" | head -1)
  [ -n "$PORT" ] && break
  sleep 0.05
done
[ -n "$PORT" ] || { echo "web bench: the server did not start" >&2; cat "$LOG" >&2; exit 1; }
node bench/web/measure.mjs "http://127.0.0.1:$PORT/game/index.html" "http://127.0.0.1:$PORT/phaser/index.html" \
  "http://127.0.0.1:$PORT/empty/index.html" "$LOADS"
