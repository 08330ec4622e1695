#!/usr/bin/env bash
# Headless walkthrough, title to escape (tests/scenarios/walkthrough.txt, no manifest server):
#   wall time over 7 runs (min / median / max), and in one traced run the store writes (renames
#   of store files) by store and the fsyncs. Goals: at most 0.15 s, at most one write per store
#   per turn.
# Usage: bench/walkthrough.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build/release}
BIN="$BUILD/tools/driver/ironhold-driver"
if [ ! -x "$BIN" ]; then echo "walkthrough bench: $BIN not built"; exit 1; fi
RUN=("$BIN" --manifest-url http://127.0.0.1:9/ tests/scenarios/walkthrough.txt)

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

if ! command -v strace >/dev/null; then echo "walkthrough: strace is needed for the write counts (./dev installs it)"; exit 0; fi
TRACE=$(mktemp)
trap 'rm -f "$TRACE"' EXIT
strace -f -qq -e trace=fsync,rename -o "$TRACE" "${RUN[@]}" >/dev/null 2>&1
echo "store writes: $(grep -c 'rename(' "$TRACE")   fsyncs: $(grep -c 'fsync(' "$TRACE")"
grep -o 'rename("[^"]*", "[^"]*"' "$TRACE" | sed -E 's/.*\/([^/"]*)"$/\1/' | sort | uniq -c | sed 's/^/  /'
