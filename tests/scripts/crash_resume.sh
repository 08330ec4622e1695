#!/usr/bin/env bash
# SIGKILL at 200 moments of the walkthrough (by time and inside store writes); every new start
# must open, continue and keep what was saved. Usage: crash_resume.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 src=$2
if grep -q '^IRONHOLD_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
  # The sanitizer runtime refuses a preloaded library ahead of it, and the test checks file
  # durability, not memory use: the plain builds run it.
  echo "skipped in the sanitizer build (runs in the plain builds)"
  exit 77
fi
driver=$build/tools/driver/ironhold-driver
shim=$build/tests/crash/libkillshim.so
[ -x "$driver" ] || { echo "no driver at $driver"; exit 1; }
[ -f "$shim" ] || { echo "no shim at $shim"; exit 1; }
exec python3 "$src/tests/crash/crash_resume.py" --driver "$driver" --shim "$shim" \
  --script "$src/tests/scenarios/walkthrough.txt" --kills "${IRONHOLD_CRASH_KILLS:-200}" --jobs 4
