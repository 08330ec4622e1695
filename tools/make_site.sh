#!/usr/bin/env bash
# Writes the whole web site for a static host into OUT: the game page (page, script, wasm,
# worker, tab guard, web app manifest and icons) at the top, and the studio's files the game fetches
# (manifests, promotion lists, logos, walkthrough and studio pages) from server/. The script and
# the wasm also as .br and .gz, for a host that serves precompressed files.
#   tools/make_site.sh WEB_BUILD_DIR OUT
set -euo pipefail
SRC=$(cd "$(dirname "$0")/.." && pwd)
WEB=${1:?web build folder}
OUT=${2:?output folder}
for f in index.html ironhold.js ironhold.wasm sw.js tabs.js manifest.webmanifest icons/icon-192.png; do
  [ -f "$WEB/$f" ] || { echo "make_site: $WEB/$f is missing; run ./dev web first" >&2; exit 1; }
done
rm -rf "$OUT"
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
# The studio's files first, the page over them (the page's index.html is the site's).
(cd "$SRC/server" && find . -type f ! -name README.md ! -name '*.py' -print0 |
  while IFS= read -r -d '' f; do mkdir -p "$OUT/$(dirname "$f")"; cp "$f" "$OUT/$f"; done)
cp "$WEB/index.html" "$WEB/ironhold.js" "$WEB/ironhold.wasm" "$WEB/sw.js" "$WEB/tabs.js" \
  "$WEB/manifest.webmanifest" "$OUT/"
cp -r "$WEB/icons" "$OUT/"
"$SRC/tools/precompress.sh" "$OUT"
echo "make_site: wrote $OUT"
