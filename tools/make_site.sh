#!/usr/bin/env bash
# Writes the whole web site for a static host into OUT: the game page (page, script, wasm and
# what the web build puts beside them) at the top, and the studio's files the game fetches
# (manifests, promotion lists, logos, walkthrough and studio pages) from server/.
#   tools/make_site.sh WEB_BUILD_DIR OUT
set -euo pipefail
SRC=$(cd "$(dirname "$0")/.." && pwd)
WEB=${1:?web build folder}
OUT=${2:?output folder}
for f in index.html ironhold.js ironhold.wasm; do
  [ -f "$WEB/$f" ] || { echo "make_site: $WEB/$f is missing; run ./dev web first" >&2; exit 1; }
done
rm -rf "$OUT"
mkdir -p "$OUT"
# The studio's files first, the page over them (the page's index.html is the site's).
(cd "$SRC/server" && find . -type f ! -name README.md ! -name '*.py' -print0 |
  while IFS= read -r -d '' f; do mkdir -p "$OUT/$(dirname "$f")"; cp "$f" "$OUT/$f"; done)
cp "$WEB/index.html" "$WEB/ironhold.js" "$WEB/ironhold.wasm" "$OUT/"
# The installable page's files, once the web build writes them.
for f in "$WEB"/site/*; do
  [ -e "$f" ] && cp -r "$f" "$OUT/"
done
echo "make_site: wrote $OUT"
