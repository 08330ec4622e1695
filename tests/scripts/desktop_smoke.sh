#!/usr/bin/env bash
# Window smoke test: the desktop game under a virtual X display, silent audio. A picture at
# 7000 ms must show the title: drawn (not one flat colour) and unlike the splash picture taken
# at 1000 ms. A third run presses Play through the X server's test extension (a real mouse
# event) and must leave the title. Every run compares its partial redraws with whole ones.
# Arguments: the build folder and the source folder.
set -euo pipefail
BUILD=${1:?build folder}
SRC=${2:?source folder}
BIN="$BUILD/platform/sdl/ironhold"
STATS="$SRC/tests/scripts/pngstats.py"
CLICK="$SRC/tests/scripts/xclick.py"

if [ ! -x "$BIN" ]; then
  echo "FAIL: $BIN was not built"
  exit 1
fi
if ! command -v xvfb-run >/dev/null || ! command -v xauth >/dev/null; then
  echo "FAIL: xvfb-run and xauth are needed (./dev installs them)"
  exit 1
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# IRONHOLD_DAMAGE_CHECK makes the window compare every partial redraw with a whole one.
shot() {  # ms file datadir
  IRONHOLD_DAMAGE_CHECK=1 SDL_AUDIODRIVER=dummy timeout 60 xvfb-run -a -s "-screen 0 1280x800x24" \
    "$BIN" --screenshot-after "$1" "$2" --data-dir "$3" >"$2.log" 2>&1
}

# Presses Play (the title's button at stage 400,309; the window fills the 1200x720 screen).
played() {  # file datadir
  IRONHOLD_DAMAGE_CHECK=1 SDL_AUDIODRIVER=dummy timeout 60 xvfb-run -a -s "-screen 0 1200x720x24" \
    bash -c '"$0" --screenshot-after 11000 "$1" --data-dir "$2" & sleep 7.5; python3 "$3" 600 463; echo "xclick $?"; wait $!' \
    "$BIN" "$1" "$2" "$CLICK" >"$1.log" 2>&1
}

# The runs at once (each on its own display and data folder) to keep the test short.
shot 1000 "$WORK/splash.png" "$WORK/data1" & p1=$!
shot 7000 "$WORK/title.png" "$WORK/data2" & p2=$!
played "$WORK/play.png" "$WORK/data3" & p3=$!
rc=0
wait $p1 || rc=$?
if [ $rc -ne 0 ]; then echo "FAIL: the splash run exited with $rc"; cat "$WORK/splash.png.log"; exit 1; fi
wait $p2 || rc=$?
if [ $rc -ne 0 ]; then echo "FAIL: the title run exited with $rc"; cat "$WORK/title.png.log"; exit 1; fi
wait $p3 || rc=$?
if [ $rc -ne 0 ]; then echo "FAIL: the play run exited with $rc"; cat "$WORK/play.png.log"; exit 1; fi

for f in splash title; do
  if [ ! -s "$WORK/$f.png" ]; then echo "FAIL: no $f picture written"; cat "$WORK/$f.png.log"; exit 1; fi
done

# shellcheck disable=SC2046
set -- $(python3 "$STATS" "$WORK/title.png" "$WORK/splash.png")
W=$1 H=$2 COLOURS=$3 DOMINANT=$4 DIFF=$5
echo "title picture: ${W}x${H}, $COLOURS colours, the most common one covers $DOMINANT; differs from the splash in $DIFF of its pixels"
if [ "$W" != 1200 ] || [ "$H" != 720 ]; then
  echo "FAIL: the picture should be the 1200x720 window"; exit 1
fi
ok=$(python3 -c "print(int($COLOURS >= 16 and $DOMINANT < 0.97 and $DIFF > 0.02))")
if [ "$ok" != 1 ]; then
  echo "FAIL: the title is not on screen at 7000 ms (blank, or still the splash)"
  tail -n 30 "$WORK/title.png.log"
  exit 1
fi
if grep -q "xclick 0" "$WORK/play.png.log"; then
  set -- $(python3 "$STATS" "$WORK/play.png" "$WORK/title.png")
  echo "after pressing Play: $3 colours; differs from the title in $5 of its pixels"
  if [ "$(python3 -c "print(int($5 > 0.2))")" != 1 ]; then
    echo "FAIL: pressing Play in the window did not leave the title (mouse input lost?)"
    tail -n 30 "$WORK/play.png.log"
    exit 1
  fi
else
  echo "note: the X test extension is not available; the Play press was not checked"
fi
if grep -h "partial redraw differs" "$WORK/splash.png.log" "$WORK/title.png.log" "$WORK/play.png.log"; then
  echo "FAIL: a partial redraw left stale pixels"; exit 1
fi
grep -h "frames drawn" "$WORK/title.png.log" "$WORK/play.png.log" || true
echo "PASS"
