#!/usr/bin/env bash
# SIGKILL of the real desktop game at 30 random moments under virtual displays; every restart
# must continue the saved game with nothing lost. Usage: desktop_kills.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 src=$2
game=$build/platform/sdl/ironhold
driver=$build/tools/driver/ironhold-driver
if [ ! -x "$game" ] || [ ! -x "$driver" ]; then
  echo "FAIL: the desktop game or the driver was not built (./dev builds both)"
  exit 1
fi
for tool in Xvfb xdotool; do
  command -v $tool >/dev/null || { echo "FAIL: $tool is needed (./dev installs it)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The saved play-through: the four plates taken, in slots 1 to 4, back at the first wall.
# The walkthrough up to the fourth plate (wherever that step stands in it), then back out.
sed '/^expect flag P_taken4 true$/q' "$src/tests/scenarios/walkthrough.txt" >"$work/seed.txt"
printf 'tap gameMc.downbtn\nwait 1500\nexpect flag P_taken4 true\n' >>"$work/seed.txt"
timeout 120 python3 "$src/tests/crash/desktop_kills.py" --game "$game" --driver "$driver" \
  --seed-script "$work/seed.txt" --lanes "${IRONHOLD_DESKTOP_LANES:-6}" --kills "${IRONHOLD_DESKTOP_KILLS:-5}"
