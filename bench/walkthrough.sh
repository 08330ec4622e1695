#!/usr/bin/env bash
# Headless walkthrough, title to escape (tests/scenarios/walkthrough.txt, no manifest server):
#   wall time over 7 runs (min / median / max), and in one traced run the store writes (renames
#   of store files) by store and the fsyncs. Goals: at most 0.15 s, at most one write per store
#   per turn (the script's taps and drags are its input turns).
# Usage: bench/walkthrough.sh [BUILD_DIR]   (default build/release)
# With BENCH_RESULTS set, appends its headline figures to that file for ./dev bench's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build/release}
BIN="$BUILD/tools/driver/ironhold-driver"
if [ ! -x "$BIN" ]; then echo "walkthrough bench: $BIN not built"; exit 1; fi
SCRIPT=tests/scenarios/walkthrough.txt
RUN=("$BIN" --manifest-url http://127.0.0.1:9/ "$SCRIPT")
record() { if [ -n "${BENCH_RESULTS:-}" ]; then echo "$1 $2" >>"$BENCH_RESULTS"; fi; }

echo "== headless walkthrough, title to escape (s, 7 runs) =="
times=()
for _ in 1 2 3 4 5 6 7; do
  t0=$(date +%s%N)
  "${RUN[@]}" >/dev/null 2>&1
  t1=$(date +%s%N)
  times+=($(( (t1 - t0) / 1000000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
awk -v a="${sorted[0]}" -v b="${sorted[3]}" -v c="${sorted[6]}" \
  'BEGIN { printf "walkthrough: min %.3f  median %.3f  max %.3f s   (goal <= 0.150)\n", a / 1000, b / 1000, c / 1000 }'
record walkthrough.min "${sorted[0]}"
record walkthrough.median "${sorted[3]}"
record walkthrough.max "${sorted[6]}"

if ! command -v strace >/dev/null; then echo "walkthrough: strace is needed for the write counts (./dev installs it)"; exit 0; fi
TRACE=$(mktemp)
trap 'rm -f "$TRACE"' EXIT
T0=$(date +%s%N)
strace -f -qq -T -e trace=fsync,fdatasync,rename -o "$TRACE" "${RUN[@]}" >/dev/null 2>&1
T1=$(date +%s%N)
writes=$(grep -c 'rename(' "$TRACE" || true)
fsyncs=$(grep -cE 'f(data)?sync\(' "$TRACE" || true)
turns=$(grep -cE '^(tap|drag) ' "$SCRIPT" || true)
# (No match is no failure: the driver's scratch folder is written without syncs.)
share=$({ grep -E 'f(data)?sync\(' "$TRACE" || true; } | sed -n 's/.*<\([0-9.]*\)>$/\1/p' |
  awk -v wall="$(( (T1 - T0) / 1000 ))" '{ s += $1 } END { printf "%.0f", (wall > 0 ? 100 * s * 1e6 / wall : 0) }')
echo "store writes: $writes   fsyncs: $fsyncs ($share % of the traced run)   input turns in the script: $turns"
{ grep -o 'rename("[^"]*", "[^"]*"' "$TRACE" || true; } | sed -E 's/.*\/([^/"]*)"$/\1/' | sort | uniq -c | sed 's/^/  /'
record walkthrough.writes "$writes"
record walkthrough.fsyncs "$fsyncs"
record walkthrough.fsync_share "$share"
record walkthrough.turns "$turns"
record walkthrough.store_max "$({ grep -o 'rename("[^"]*", "[^"]*"' "$TRACE" || true; } | sed -E 's/.*\/([^/"]*)"$/\1/' | sort | uniq -c |
  awk '$1 > m { m = $1 } END { print m + 0 }')"
