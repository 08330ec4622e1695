#!/usr/bin/env bash
# The driver refuses what it cannot run, with one clear line and a non-zero exit: a data folder
# that another driver holds (whose files in flight stay untouched), scripts it cannot read and
# waits that never end; and its state dump survives outside text that is not UTF-8.
# Usage: driver_refusals.sh BUILD_DIR
set -uo pipefail
driver=$1/tools/driver/ironhold-driver
[ -x "$driver" ] || { echo "no driver at $driver"; exit 1; }
work=$(mktemp -d)
first=
trap '[ -n "$first" ] && kill "$first" 2>/dev/null; rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }
run() {  # data-dir script -> sets out, rc
    out=$(timeout 20 "$driver" --data-dir "$1" --manifest-url http://127.0.0.1:9/ "$2" 2>&1 >/dev/null)
    rc=$?
}

# --- Two drivers on one data folder ---------------------------------------------------------
data=$work/shared
mkdir -p "$data"
mkfifo "$work/held.fifo"
printf 'wait 10\n' >"$work/short.txt"
# The first driver takes the folder, starts the game and then waits for its script on the FIFO.
# A loaded machine (sanitizer builds, tests side by side) may take many seconds to get there.
timeout 120 "$driver" --data-dir "$data" --manifest-url http://127.0.0.1:9/ "$work/held.fifo" \
  >"$work/first.out" 2>&1 &
first=$!
# Look for its lock in /proc/locks: probing with flock would hold the lock for a moment, and a
# driver starting in that moment rightly refuses the folder.
holds_lock() {
  local ino
  ino=$(stat -c %i "$data/.lock" 2>/dev/null) || return 1
  grep -qE "FLOCK .* [0-9a-f]+:[0-9a-f]+:$ino " /proc/locks
}
locked=0
for _ in $(seq 1200); do
  if holds_lock; then locked=1; break; fi
  kill -0 "$first" 2>/dev/null || break
  sleep 0.05
done
if [ "$locked" -eq 0 ]; then
  fail "the first driver never locked its data folder"
  cat "$work/first.out"
else
  # A write of the first driver in flight: the second start must leave it alone.
  printf '{"half' >"$data/.abcd.json.tmpAbC123"
  run "$data" "$work/short.txt"
  [ "$rc" -ne 0 ] || fail "a second driver on a held folder exited 0"
  grep -q "Ironhold is already running" <<<"$out" || fail "no 'already running' line: $out"
  [ "$(grep -c . <<<"$out")" -eq 1 ] || fail "more than one line: $out"
  [ -f "$data/.abcd.json.tmpAbC123" ] || fail "the second start deleted the first's temporary file"
fi
# Writing to the FIFO blocks until a reader opens it; never wait on a driver that has gone.
timeout 60 bash -c 'printf "wait 10\n" >"$1"' _ "$work/held.fifo" || fail "the first driver never read its script"
wait "$first"
rc=$?
first=
[ "$rc" -eq 0 ] || { fail "the first driver failed ($rc)"; cat "$work/first.out"; }
# Once the first has ended, the folder is free again.
run "$data" "$work/short.txt"
[ "$rc" -eq 0 ] || fail "the folder stayed locked after the first driver ended: $out"

# --- Scripts the driver cannot run: one clear line, exit 1 ----------------------------------
mkdir -p "$work/a-folder"
printf 'wait inf\n' >"$work/wait-inf.txt"
printf 'wait 1e300\n' >"$work/wait-huge.txt"
printf 'wait nan\n' >"$work/wait-nan.txt"
printf 'wait -1\n' >"$work/wait-negative.txt"
while IFS='|' read -r script want; do
  run "$work/odd" "$script"
  [ "$rc" -eq 1 ] || fail "$script: exit $rc, expected 1 ($out)"
  grep -qF -- "$want" <<<"$out" || fail "$script: no line containing '$want': $out"
done <<EOF2
$work/a-folder|is a folder
$work/wait-inf.txt|wait takes a number of milliseconds from 0 to 86400000
$work/wait-huge.txt|wait takes a number of milliseconds from 0 to 86400000
$work/wait-nan.txt|wait takes a number of milliseconds from 0 to 86400000
$work/wait-negative.txt|wait takes a number of milliseconds from 0 to 86400000
/dev/zero|is longer than 1 MiB
EOF2

# --- state with text that is not UTF-8 (a manifest answered as UTF-16) -----------------------
cat >"$work/utf16.py" <<'EOF2'
import http.server, sys
class H(http.server.BaseHTTPRequestHandler):
    def log_message(self, *a): pass
    def do_GET(self):
        body = "\ufeff{\"ad_enable_all\": true}".encode("utf-16-le") + b"\xff\xc3("
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
s = http.server.HTTPServer(("127.0.0.1", 0), H)
print(s.server_address[1], flush=True)
s.serve_forever()
EOF2
coproc SERVER { exec python3 -u "$work/utf16.py"; }
read -r port <&"${SERVER[0]}"
printf 'wait 6000\nstate\n' >"$work/state.txt"
json=$(timeout 20 "$driver" --data-dir "$work/utf16" --manifest-url "http://127.0.0.1:$port/" "$work/state.txt" 2>"$work/state.err")
rc=$?
kill "$SERVER_PID" 2>/dev/null
[ "$rc" -eq 0 ] || fail "state on text that is not UTF-8: exit $rc ($(cat "$work/state.err"))"
python3 -c 'import json,sys; d=json.loads(sys.stdin.read()); sys.exit(0 if "\ufffd" in json.dumps(d["stores"], ensure_ascii=False) else 1)' <<<"$json" \
  || fail "state printed no JSON with the invalid bytes replaced"

[ $status -eq 0 ] && echo "all refusals hold"
exit $status
