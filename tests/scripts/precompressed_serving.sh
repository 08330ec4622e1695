#!/usr/bin/env bash
# The web build's script and wasm served precompressed, over a real HTTP server on loopback
# (tools/serve.py --site on a site folder written by tools/make_site.sh, as ./dev dist does): by
# the request's Accept-Encoding the answer is brotli, gzip or the file itself, with the matching
# Content-Encoding, the file's own Content-Type and Vary: Accept-Encoding, and every answer
# decodes to the same bytes. A copy older than its file is never served.
# Arguments: the build folder and the source folder.
set -euo pipefail
SRC=${2:?source folder}
for tool in brotli curl; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (./dev deps installs it)"; exit 77; }
done
WORK=$(mktemp -d)
SERVER_PID=
cleanup() {
  if [ -n "$SERVER_PID" ]; then kill "$SERVER_PID" 2>/dev/null || true; wait "$SERVER_PID" 2>/dev/null || true; fi
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A stand-in web build: the files make_site.sh copies, with a script and a wasm that compress.
WEB="$WORK/build-web"
mkdir -p "$WEB/icons"
for f in index.html sw.js tabs.js manifest.webmanifest icons/icon-192.png; do echo "$f" >"$WEB/$f"; done
python3 - "$WEB" <<'PY'
import random, sys
r = random.Random(7)
words = [bytes(r.randrange(256) for _ in range(r.randrange(3, 12))) for _ in range(300)]
open(sys.argv[1] + "/ironhold.wasm", "wb").write(b"\0asm\1\0\0\0" + b"".join(r.choice(words) for _ in range(40000)))
open(sys.argv[1] + "/ironhold.js", "w").write("".join(f"function f{i}(a){{return a+{r.randrange(999)};}}\n" for i in range(5000)))
PY
"$SRC/tools/make_site.sh" "$WEB" "$WORK/site" >/dev/null
for f in ironhold.js ironhold.wasm; do
  for c in br gz; do [ -f "$WORK/site/$f.$c" ] || fail "make_site.sh wrote no $f.$c"; done
done

python3 -u "$SRC/tools/serve.py" --port 0 --site "$WORK/site" >"$WORK/server.out" 2>"$WORK/server.err" &
SERVER_PID=$!
PORT=
for _ in $(seq 100); do
  PORT=$(sed -n 's#^serving the site .* at http://127\.0\.0\.1:\([0-9]*\)/$#\1#p' "$WORK/server.out")
  [ -n "$PORT" ] && break
  kill -0 "$SERVER_PID" 2>/dev/null || { cat "$WORK/server.err"; fail "the server did not start"; }
  sleep 0.05
done
[ -n "$PORT" ] || fail "the server printed no port"

header() { sed -n "s/^$1: *\\([^\\r]*\\)\\r\$/\\1/Ip" "$2" | tail -1; }
decode() {  # encoding body
  case "$1" in
    br) brotli -d -c "$2" ;;
    gzip) gzip -d -c "$2" ;;
    '') cat "$2" ;;
    *) echo "unknown encoding '$1'" >&2; return 1 ;;
  esac
}

# file, Accept-Encoding sent (none: no header at all), Content-Encoding expected, Content-Type.
checked=0
while read -r file accept want type; do
  [ "$accept" = none ] && args=(-H 'Accept-Encoding:') || args=(-H "Accept-Encoding: ${accept//_/ }")
  [ "$want" = identity ] && want=
  curl -sS -o "$WORK/body" -D "$WORK/head" "${args[@]}" "http://127.0.0.1:$PORT/$file" || fail "GET /$file failed"
  got=$(header Content-Encoding "$WORK/head")
  what="/$file with Accept-Encoding '${accept//_/ }'"
  [ "$got" = "$want" ] || fail "$what: Content-Encoding '$got', wanted '$want'"
  [ "$(header Content-Type "$WORK/head")" = "$type" ] || fail "$what: Content-Type '$(header Content-Type "$WORK/head")', wanted $type"
  [ "$(header Vary "$WORK/head")" = "Accept-Encoding" ] || fail "$what: no Vary: Accept-Encoding"
  [ "$(header Content-Length "$WORK/head")" = "$(stat -c %s "$WORK/body")" ] || fail "$what: Content-Length is not the body's"
  decode "$got" "$WORK/body" >"$WORK/decoded" || fail "$what: the body does not decode as '$got'"
  cmp -s "$WORK/decoded" "$WORK/site/$file" || fail "$what: the decoded body differs from the file"
  if [ -n "$want" ]; then
    [ "$(stat -c %s "$WORK/body")" -lt "$(stat -c %s "$WORK/site/$file")" ] || fail "$what: the answer is not smaller than the file"
  fi
  checked=$((checked + 1))
done <<'CASES'
ironhold.wasm none identity application/wasm
ironhold.wasm gzip,_deflate,_br br application/wasm
ironhold.wasm gzip gzip application/wasm
ironhold.wasm br br application/wasm
ironhold.wasm br;q=0,_gzip gzip application/wasm
ironhold.wasm gzip;q=1,_br;q=0.5 gzip application/wasm
ironhold.wasm * br application/wasm
ironhold.wasm identity identity application/wasm
ironhold.js none identity text/javascript
ironhold.js gzip,_deflate,_br br text/javascript
ironhold.js gzip gzip text/javascript
CASES

# A file without copies goes out as it is, without Vary.
curl -sS -o "$WORK/body" -D "$WORK/head" -H 'Accept-Encoding: gzip, br' "http://127.0.0.1:$PORT/index.html"
[ -z "$(header Content-Encoding "$WORK/head")" ] || fail "index.html has no copies but went out encoded"
cmp -s "$WORK/body" "$WORK/site/index.html" || fail "index.html differs"

# A rebuilt file with the old copies beside it: the file itself, never the stale copy.
sleep 0.01
echo "// rebuilt" >>"$WORK/site/ironhold.js"
curl -sS -o "$WORK/body" -D "$WORK/head" -H 'Accept-Encoding: gzip, br' "http://127.0.0.1:$PORT/ironhold.js"
[ -z "$(header Content-Encoding "$WORK/head")" ] || fail "a copy older than ironhold.js was served"
cmp -s "$WORK/body" "$WORK/site/ironhold.js" || fail "the rebuilt ironhold.js differs"
echo "precompressed serving: $checked requests decoded to their files; stale copies not served"
