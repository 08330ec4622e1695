#!/usr/bin/env bash
# Builds the fuzz targets in a clang build of their own and runs each for a set time.
#   tools/fuzz.sh [SECONDS_EACH] [TARGET...]     (default 300 s each, every target)
# FUZZ_BUILD names the build folder (default build/fuzz). Each target keeps its corpus in
# FUZZ_BUILD/corpus/TARGET (seeded from tests/fuzz/corpus/TARGET) and writes what it finds to
# FUZZ_BUILD/findings/TARGET/. FUZZ_FRESH=1 starts from the seeds alone in a corpus that is
# thrown away (a short run then spends its time fuzzing, not replaying a grown corpus).
# Exits 1 when a target found a crash, a leak or a time-out.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
SECONDS_EACH=${1:-300}
shift || true
TARGETS=("$@")
[ ${#TARGETS[@]} -gt 0 ] || TARGETS=(manifest promotion store bridge_status script)
BUILD=${FUZZ_BUILD:-$ROOT/build/fuzz}
JOBS=${JOBS:-8}

RT=$(clang++ -print-resource-dir 2>/dev/null)/lib/linux/libclang_rt.fuzzer-x86_64.a
if [ ! -f "$RT" ]; then
  echo "fuzz: clang's fuzzer runtime is missing ($RT); install libclang-rt-14-dev"
  exit 77
fi

FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -O1 -gline-tables-only"
if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    "-DCMAKE_C_FLAGS=$FLAGS" "-DCMAKE_CXX_FLAGS=$FLAGS" \
    "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" -DIRONHOLD_FUZZ=ON >/dev/null
fi
BUILD_TARGETS=()
for t in "${TARGETS[@]}"; do BUILD_TARGETS+=("fuzz_$t"); done
cmake --build "$BUILD" -j "$JOBS" --target "${BUILD_TARGETS[@]}" >"$BUILD/build.log" 2>&1 ||
  { tail -30 "$BUILD/build.log"; echo "fuzz: the build failed"; exit 1; }

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0"
status=0
for t in "${TARGETS[@]}"; do
  corpus=$BUILD/corpus/$t findings=$BUILD/findings/$t
  if [ "${FUZZ_FRESH:-0}" = 1 ]; then
    corpus=$BUILD/corpus-short/$t
    rm -rf "$corpus"
  fi
  mkdir -p "$corpus" "$findings"
  if [ -d "$ROOT/tests/fuzz/corpus/$t" ]; then cp -n "$ROOT/tests/fuzz/corpus/$t"/* "$corpus/" 2>/dev/null || true; fi
  log=$BUILD/$t.log
  set +e
  "$BUILD/tests/fuzz/fuzz_$t" -max_total_time="$SECONDS_EACH" -timeout=20 -rss_limit_mb=4096 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" >"$log" 2>&1
  rc=$?
  set -e
  runs=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" | sed 's/Done \([0-9]*\) runs in \([0-9]*\) second/\1 runs in \2 s/' || true)
  [ -n "$runs" ] || runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?") runs"
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 || true)
  if [ $rc -eq 0 ]; then
    echo "fuzz $t: $runs, $cov, nothing found"
  else
    echo "fuzz $t: FOUND a fault after $runs (exit $rc); see $log and $findings/"
    grep -E 'ERROR|SUMMARY|runtime error|Test unit written' "$log" | head -8
    status=1
  fi
done
exit $status
