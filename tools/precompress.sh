#!/usr/bin/env bash
# Writes NAME.br (brotli quality 11) and NAME.gz (gzip -9) beside the web build's script and
# wasm in each FOLDER, for servers that hand out the smaller file by Accept-Encoding
# (tools/serve.py, or a static host's precompressed-file option). Copies newer than their file
# are kept.
#   tools/precompress.sh FOLDER...
set -euo pipefail
command -v brotli >/dev/null || { echo "precompress: the brotli program is missing (./dev deps installs it)" >&2; exit 1; }
for dir in "$@"; do
  for f in "$dir/ironhold.js" "$dir/ironhold.wasm"; do
    [ -f "$f" ] || { echo "precompress: $f is missing" >&2; exit 1; }
    if [ ! "$f.gz" -nt "$f" ]; then gzip -9 -n -c "$f" >"$f.gz.tmp" && mv "$f.gz.tmp" "$f.gz"; fi
    if [ ! "$f.br" -nt "$f" ]; then brotli -q 11 -n -f -o "$f.br.tmp" "$f" && mv "$f.br.tmp" "$f.br"; fi
  done
done
