#!/usr/bin/env bash
# A short run of every fuzz target (about a minute in all) in their own clang build.
# Usage: fuzz_short.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 src=$2
if grep -q '^IRONHOLD_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
  echo "skipped in the sanitizer build (the fuzz build has the sanitizers of its own; the plain builds run it)"
  exit 77
fi
export FUZZ_BUILD=${FUZZ_BUILD:-$src/build/fuzz} FUZZ_FRESH=1
exec "$src/tools/fuzz.sh" "${IRONHOLD_FUZZ_SECONDS:-12}"
