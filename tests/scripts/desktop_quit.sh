#!/usr/bin/env bash
# The desktop game's quit dialog, with real X input under a virtual display: after the splash,
# Escape (the back key) opens "Quit Game" and leaves the game running; a click on "Yes" at the
# button's place in the window answers it and the game ends by itself with exit status 0.
# Arguments: the build folder and the source folder.
set -euo pipefail
BUILD=${1:?build folder}
BIN="$BUILD/platform/sdl/ironhold"

# The dialog's layout (the runtime's alerts on the 800x480 stage): a 480-wide panel with a
# title, a message and the buttons "More Games", "Yes", "No" in one row 291..335 high, so
# "Yes" is centred at 400,313.
YES_X=400
YES_Y=313
# The splash stays 5 s after the start; the title follows.
AFTER_SPLASH_S=6.5

fail() {
  echo "FAIL: $*"
  exit 1
}

inner() {
  local work=$1 pid wid WIDTH HEIGHT rc
  # No manifest server: the game runs on its defaults, so no ad covers the title.
  "$BIN" --data-dir "$work/data" --ads fill --manifest-url http://127.0.0.1:1/public/project/ \
    >"$work/game.out" 2>"$work/game.err" &
  pid=$!
  trap 'kill $pid 2>/dev/null || true' EXIT
  for _ in $(seq 200); do
    grep -q "^desktop: first frame on screen" "$work/game.err" && break
    kill -0 $pid 2>/dev/null || { tail -n 20 "$work/game.err"; fail "the game ended before its first frame"; }
    sleep 0.05
  done
  grep -q "^desktop: first frame on screen" "$work/game.err" || fail "no first frame within 10 s"
  wid=$(xdotool search --onlyvisible --pid $pid | head -n 1)
  [ -n "$wid" ] || fail "the game's window was not found"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  echo "window $wid: ${WIDTH}x${HEIGHT}"

  sleep $AFTER_SPLASH_S
  grep -q '^Dialog: ' "$work/game.err" && fail "a dialog opened before the back key"
  xdotool mousemove --window "$wid" 20 20
  xdotool key Escape
  for _ in $(seq 100); do
    grep -q '^Dialog: "Quit Game"' "$work/game.err" && break
    sleep 0.05
  done
  grep -q '^Dialog: "Quit Game"' "$work/game.err" || { tail -n 20 "$work/game.err"; fail "Escape did not open the quit dialog"; }
  sleep 0.5
  kill -0 $pid 2>/dev/null || fail "the game ended with the dialog still open"

  xdotool mousemove --window "$wid" $((YES_X * WIDTH / 800)) $((YES_Y * HEIGHT / 480)) click 1
  for _ in $(seq 200); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 $pid 2>/dev/null; then
    tail -n 20 "$work/game.err"
    fail "the game still runs 10 s after \"Yes\""
  fi
  rc=0
  wait $pid || rc=$?
  trap - EXIT
  grep -q '^Dialog "Quit Game": Yes' "$work/game.err" || { tail -n 20 "$work/game.err"; fail "the click did not answer \"Yes\""; }
  [ $rc -eq 0 ] || { tail -n 20 "$work/game.err"; fail "the game exited with $rc after \"Yes\""; }
  echo "PASS"
}

if [ "${3:-}" = --inner ]; then
  inner "$4"
  exit 0
fi

if [ ! -x "$BIN" ]; then
  fail "$BIN was not built"
fi
for tool in xvfb-run xauth xdotool; do
  command -v $tool >/dev/null || fail "$tool is needed (./dev installs it)"
done
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
SDL_AUDIODRIVER=dummy timeout 60 xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" "$BUILD" "${2:-}" --inner "$WORK"
