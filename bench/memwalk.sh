#!/usr/bin/env bash
# Desktop peak memory at 1920x1080: VmHWM of the window process on the title, then after tapping
# Play and walking round the four walls (xdotool clicks under a virtual display).
# Usage: bench/memwalk.sh [BUILD_DIR]   (default build/release; runs itself under xvfb-run -a;
#   MEMWALK_SMAPS=1 adds the resident memory by mapping)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build/release}
BIN="$BUILD/platform/sdl/ironhold"
if [ ! -x "$BIN" ]; then echo "memwalk: $BIN not built"; exit 1; fi
if [ -z "${MEMWALK_IN_XVFB:-}" ]; then
  MEMWALK_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$BUILD"
fi
DATA=$(mktemp -d)
LOG=$(mktemp)
trap 'kill "$P" 2>/dev/null || true; rm -rf "$DATA" "$LOG"' EXIT
SDL_AUDIODRIVER=dummy "$BIN" --size 1920x1080 --data-dir "$DATA" --manifest-url http://127.0.0.1:9/ >"$LOG" 2>&1 &
P=$!
kb() { awk -v k="$1:" '$1 == k { print $2 }' /proc/$P/status; }
# Stage points (800x480) to window pixels.
tap() { xdotool mousemove "$(( $1 * 1920 / 800 ))" "$(( $2 * 1080 / 480 ))" click 1; sleep 1; }
sleep 7
title=$(kb VmHWM)
tap 400 309; sleep 1                     # Play
for _ in 1 2 3 4 5; do tap 770 240; done  # right round the walls
for _ in 1 2 3 4; do tap 165 240; done    # and back
hwm=$(kb VmHWM) rss=$(kb VmRSS)
libs=$(awk '$6 ~ /\.so/ { print $6 }' /proc/$P/maps | sort -u | wc -l)
printf 'title peak %d MB; after Play and the walls: peak %d MB, now %d MB; %d shared libraries mapped\n' \
  $((title / 1024)) $((hwm / 1024)) $((rss / 1024)) "$libs"
if [ -n "${MEMWALK_SMAPS:-}" ]; then
  awk '/^[0-9a-f]+-/ { so = $6 ~ /\.so/ } /^Rss:/ && so { t += $2 } END { printf "  %6d kB in shared libraries\n", t }' /proc/$P/smaps
  awk '/^[0-9a-f]+-/ { name = $6 == "" ? "[anon]" : $6 } /^Rss:/ { r[name] += $2 }
       END { for (n in r) if (r[n] >= 1024) printf "  %6d kB %s\n", r[n], n }' /proc/$P/smaps | sort -rn | head -20
fi
