#!/usr/bin/env bash
# Desktop figures under a virtual X display (Xvfb, 1920x1080), silent audio:
#   cold start to the first frame on screen (from exec, 5 runs), CPU of an idle title over
#   10 s, peak memory, and (through bench_desktop_frame) CPU per frame while a tween runs in a
#   1920x1080 window. Goals: start <= 300 ms, frame <= 4 ms, idle < 1 % of a core, < 80 MB.
# Usage: bench/desktop.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build/release}
BIN="$BUILD/platform/sdl/ironhold"
FRAME="$BUILD/bench/bench_desktop_frame"
if [ ! -x "$BIN" ]; then echo "desktop bench: $BIN not built (build with SDL2 first)"; exit 1; fi
command -v Xvfb >/dev/null || { echo "desktop bench: Xvfb is needed (./dev installs it)"; exit 1; }

WORK=$(mktemp -d)
XPID=
cleanup() { [ -n "$XPID" ] && kill "$XPID" 2>/dev/null; rm -rf "$WORK"; }
trap cleanup EXIT

# One X server for every run: its own start-up is not part of the game's.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$WORK/display" 2>/dev/null &
XPID=$!
for _ in $(seq 50); do [ -s "$WORK/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$WORK/display")"
export SDL_AUDIODRIVER=dummy
CLK=$(getconf CLK_TCK)

echo "== cold start to first frame (ms, from exec) =="
starts=()
for i in 1 2 3 4 5; do
  rm -rf "$WORK/data"
  t0=$(date +%s%3N)
  "$BIN" --screenshot-after 1500 "$WORK/shot.png" --data-dir "$WORK/data" >"$WORK/start.log" 2>&1
  e=$(sed -n 's/.*first frame on screen .*(epoch ms \([0-9]*\)).*/\1/p' "$WORK/start.log" | head -1)
  starts+=($((e - t0)))
done
printf '  runs: %s\n' "${starts[*]}"
printf '  median: %s ms\n' "$(printf '%s\n' "${starts[@]}" | sort -n | sed -n 3p)"

echo "== idle title: CPU over 10 s, peak memory =="
rm -rf "$WORK/data"
"$BIN" --data-dir "$WORK/data" >"$WORK/idle.log" 2>&1 &
PID=$!
sleep 8  # past the splash, the title is up
read -r u1 s1 < <(awk '{print $14, $15}' /proc/$PID/stat)
sleep 10
read -r u2 s2 < <(awk '{print $14, $15}' /proc/$PID/stat)
hwm=$(awk '/VmHWM/ {print $2}' /proc/$PID/status)
kill "$PID"; wait "$PID" 2>/dev/null || true
python3 -c "print(f'  idle CPU: {100.0 * (($u2 + $s2) - ($u1 + $s1)) / $CLK / 10:.2f} % of one core')"
echo "  peak memory (VmHWM): $((hwm / 1024)) MB"

echo "== one frame while a tween runs, 1920x1080 window =="
if [ -x "$FRAME" ]; then
  "$FRAME" --benchmark_filter='Frame|Idle' 2>/dev/null | grep -E '^BM_|^Benchmark'
  echo "  (CPU column: this process; the X server's share of a present is not counted)"
else
  echo "  $FRAME not built (Google Benchmark missing)"
fi
