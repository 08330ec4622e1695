#!/usr/bin/env bash
# Desktop figures under a virtual X display (Xvfb, 1920x1080), silent audio, no manifest server,
# for the window at its default size (1200x720) and at 1920x1080 (--size):
#   cold start to the first frame on screen (from exec, 5 runs: min / median / max), CPU of the
#   idle title over 10 s, peak memory (VmHWM) on the title and after Play and a walk round the
#   four walls (back to the first; the window's last picture is kept in BUILD/bench-shots), and
#   (through bench_desktop_frame) CPU per frame while a tween runs in a 1920x1080 window.
#   Goals: start <= 300 ms, frame <= 4 ms, idle < 1 % of a core, peak memory at 1920x1080
#   after the walk under 60 MB.
# Usage: bench/desktop.sh [BUILD_DIR]   (default build/release)
# With BENCH_RESULTS set, appends its headline figures to that file for ./dev bench's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build/release}
BIN="$BUILD/platform/sdl/ironhold"
FRAME="$BUILD/bench/bench_desktop_frame"
if [ ! -x "$BIN" ]; then echo "desktop bench: $BIN not built (build with SDL2 first)"; exit 1; fi
for tool in Xvfb xdotool; do
  command -v $tool >/dev/null || { echo "desktop bench: $tool is needed (./dev installs it)"; exit 1; }
done
record() { if [ -n "${BENCH_RESULTS:-}" ]; then echo "$1 $2" >>"$BENCH_RESULTS"; fi; }

WORK=$(mktemp -d)
XPID=
PID=
cleanup() {
  [ -n "$PID" ] && kill "$PID" 2>/dev/null
  [ -n "$XPID" ] && kill "$XPID" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
SHOTS="$BUILD/bench-shots"
mkdir -p "$SHOTS"

# One X server for every run: its own start-up is not part of the game's.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$WORK/display" 2>/dev/null &
XPID=$!
for _ in $(seq 50); do [ -s "$WORK/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$WORK/display")"
export SDL_AUDIODRIVER=dummy
CLK=$(getconf CLK_TCK)
GAME=(--manifest-url http://127.0.0.1:9/)

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hwm_mb() { awk '/VmHWM/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }

# Clicks a point of the 800x480 stage in the game's window: the stage is scaled by the
# window's height or width, whichever is tighter, and centred.
click_stage() {  # window-id stage-x stage-y
  eval "$(xdotool getwindowgeometry --shell "$1")"
  read -r x y < <(awk -v w="$WIDTH" -v h="$HEIGHT" -v sx="$2" -v sy="$3" 'BEGIN {
    s = (w / 800 < h / 480) ? w / 800 : h / 480
    printf "%d %d\n", (w - 800 * s) / 2 + sx * s, (h - 480 * s) / 2 + sy * s }')
  xdotool mousemove --window "$1" "$x" "$y" click 1
}

measure() {  # label [--size WxH]
  local label=$1; shift
  echo "== window $label =="
  local starts=()
  for _ in 1 2 3 4 5; do
    rm -rf "$WORK/data"
    local t0 e
    t0=$(date +%s%3N)
    "$BIN" "$@" "${GAME[@]}" --screenshot-after 1500 "$WORK/shot.png" --data-dir "$WORK/data" >"$WORK/start.log" 2>&1
    e=$(sed -n 's/.*first frame on screen .*(epoch ms \([0-9]*\)).*/\1/p' "$WORK/start.log" | head -1)
    starts+=($((e - t0)))
  done
  local s=($(printf '%s\n' "${starts[@]}" | sort -n))
  echo "  cold start to first frame: min ${s[0]}  median ${s[2]}  max ${s[4]} ms"

  # One run: the idle title, then Play and a walk to the right round the four walls. The picture
  # at 32 s (after the walk) ends the run.
  rm -rf "$WORK/data"
  "$BIN" "$@" "${GAME[@]}" --data-dir "$WORK/data" --screenshot-after 32000 "$SHOTS/desktop-walk-$label.png" \
    >"$WORK/walk.log" 2>&1 &
  PID=$!
  sleep 8  # past the splash, the title is up
  local u1 u2 title walk wid
  u1=$(cpu_ticks $PID)
  sleep 10
  u2=$(cpu_ticks $PID)
  title=$(hwm_mb $PID)
  wid=$(xdotool search --onlyvisible --pid $PID | head -n 1)
  click_stage "$wid" 400 309  # Play
  sleep 2
  for _ in 1 2 3 4; do click_stage "$wid" 770 240; sleep 1.5; done  # the right arrow: the next wall
  sleep 1
  walk=$(hwm_mb $PID)
  wait $PID 2>/dev/null || true
  PID=
  local idle
  idle=$(awk -v d=$((u2 - u1)) -v c="$CLK" 'BEGIN { printf "%.2f", 100 * d / c / 10 }')
  echo "  idle title: $idle % of one core over 10 s"
  echo "  peak memory (VmHWM): title $title MB, after Play and the walk round the walls $walk MB"
  echo "  last picture of the walk (the first wall again): $SHOTS/desktop-walk-$label.png"
  record "desktop.$label.start" "${s[2]}"
  record "desktop.$label.idle" "$idle"
  record "desktop.$label.hwm.title" "$title"
  record "desktop.$label.hwm.walk" "$walk"
}

measure 1200x720
measure 1920x1080 --size 1920x1080

echo "== one frame while a tween runs, 1920x1080 window =="
if [ -x "$FRAME" ]; then
  "$FRAME" --benchmark_filter='Frame|Idle' 2>/dev/null | grep -E '^BM_|^Benchmark'
  echo "  (CPU column: this process; the X server's share of a present is not counted)"
else
  echo "  $FRAME not built (Google Benchmark missing)"
fi
