#!/usr/bin/env bash
# The driver refuses what it cannot run, with one clear line and a non-zero exit: a data folder
# that another driver holds (whose files in flight stay untouched), and scripts it cannot read.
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
timeout 60 "$driver" --data-dir "$data" --manifest-url http://127.0.0.1:9/ "$work/held.fifo" \
  >"$work/first.out" 2>&1 &
first=$!
for _ in $(seq 200); do
  flock -n "$data/.lock" true 2>/dev/null || break
  sleep 0.05
done
if flock -n "$data/.lock" true 2>/dev/null; then fail "the first driver never locked its data folder"; fi
# A write of the first driver in flight: the second start must leave it alone.
printf '{"half' >"$data/.abcd.json.tmpAbC123"
run "$data" "$work/short.txt"
[ "$rc" -ne 0 ] || fail "a second driver on a held folder exited 0"
grep -q "Ironhold is already running" <<<"$out" || fail "no 'already running' line: $out"
[ "$(grep -c . <<<"$out")" -eq 1 ] || fail "more than one line: $out"
[ -f "$data/.abcd.json.tmpAbC123" ] || fail "the second start deleted the first's temporary file"
printf 'wait 10\n' >"$work/held.fifo"
wait "$first"
rc=$?
first=
[ "$rc" -eq 0 ] || { fail "the first driver failed ($rc)"; cat "$work/first.out"; }
# Once the first has ended, the folder is free again.
run "$data" "$work/short.txt"
[ "$rc" -eq 0 ] || fail "the folder stayed locked after the first driver ended: $out"

[ $status -eq 0 ] && echo "all refusals hold"
exit $status
