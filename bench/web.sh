#!/usr/bin/env bash
# Size, start and cost of the web build next to a minimal Phaser 3 page, in one run (not a
# test: it prints figures). Needs ./dev web first. Phaser comes from npm into a cache folder
# of the build (build-web/bench-phaser), installed only here.
#   bench/web.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD=$ROOT/build-web
RUNS=${1:-5}
for f in index.html ironhold.js ironhold.wasm; do
  [ -f "$BUILD/$f" ] || { echo "web bench: $BUILD/$f is missing; run ./dev web first" >&2; exit 1; }
done
[ -d web/node_modules/playwright-core ] || { echo "web bench: playwright-core is missing; run ./dev deps" >&2; exit 1; }

PH=$BUILD/bench-phaser
if [ ! -f "$PH/node_modules/phaser/dist/phaser.min.js" ]; then
  mkdir -p "$PH"
  (cd "$PH" && { [ -f package.json ] || echo '{"private":true}' >package.json; } &&
    npm install --no-audit --no-fund --loglevel=error phaser@3 >/dev/null)
fi

size() { stat -c %s "$1"; }
gz() { gzip -9 -c "$1" | wc -c; }
kb() { awk -v b="$1" 'BEGIN { printf "%.1f", b / 1024 }'; }
JS=$BUILD/ironhold.js WASM=$BUILD/ironhold.wasm PJS=$PH/node_modules/phaser/dist/phaser.min.js
echo "web bench: download sizes (KB, raw / gzip -9)"
printf '  %-34s %8s / %8s\n' "ironhold.wasm" "$(kb "$(size "$WASM")")" "$(kb "$(gz "$WASM")")"
printf '  %-34s %8s / %8s\n' "ironhold.js" "$(kb "$(size "$JS")")" "$(kb "$(gz "$JS")")"
printf '  %-34s %8s / %8s\n' "ironhold total (wasm + js + html)" \
  "$(kb $(( $(size "$WASM") + $(size "$JS") + $(size "$BUILD/index.html") )))" \
  "$(kb $(( $(gz "$WASM") + $(gz "$JS") + $(gz "$BUILD/index.html") )))"
printf '  %-34s %8s / %8s\n' "phaser.min.js $(node -p "require('$PH/node_modules/phaser/package.json').version")" \
  "$(kb "$(size "$PJS")")" "$(kb "$(gz "$PJS")")"

# One loopback server for both pages: /game/ is the build, /phaser/ the reference page.
SITE=$(mktemp -d)
LOG=$(mktemp)
trap 'kill $SERVER 2>/dev/null || true; rm -rf "$SITE" "$LOG"' EXIT
ln -s "$BUILD" "$SITE/game"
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
node bench/web/measure.mjs "http://127.0.0.1:$PORT/game/index.html" "http://127.0.0.1:$PORT/phaser/index.html" "$RUNS"
