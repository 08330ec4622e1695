#!/usr/bin/env bash
# Native frame at 1920x1080 with one animation (bench_view_frame's cached view while the cell
# door swings, high quality, drawn as the desktop window draws it: only the damaged rectangles),
# in 7 separate runs: min / median / max of the runs' means, beside the same frame drawn whole
# and the view with nothing moving; also the ending's fade (the veil clearing over the night).
# Goal: the slowest run of the animation at most 2 ms.
# Usage: bench/native_frame.sh [BUILD_DIR]   (default build/release)
# With BENCH_RESULTS set, appends its headline figures to that file for ./dev bench's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build/release}
BIN="$BUILD/bench/bench_view_frame"
if [ ! -x "$BIN" ]; then echo "native frame bench: $BIN not built (Google Benchmark missing?)"; exit 1; fi
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
for i in 1 2 3 4 5 6 7; do
  "$BIN" --benchmark_filter='^BM_(CachedView(WithOneAnimation|WithOneAnimationWhole|Still)|EndingFade)/1920/1080/0' \
    --benchmark_format=json >"$WORK/run$i.json" 2>/dev/null
done
python3 - "$WORK" <<'PY'
import glob, json, os, statistics, sys
runs, drawn = {}, {}
for f in sorted(glob.glob(os.path.join(sys.argv[1], "run*.json"))):
    for b in json.load(open(f))["benchmarks"]:
        # One mean per run (the benchmark's repetitions are reported as aggregates only).
        if b.get("aggregate_name") == "mean":
            name = b["run_name"].split("/")[0].replace("BM_", "")
            scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
            runs.setdefault(name, []).append(b["real_time"] * scale)
            if "drawn" in b:
                drawn[name] = b["drawn"]
print("== native frame at 1920x1080, one animation (ms per frame, 7 runs: min / median / max) ==")
for name, xs in runs.items():
    share = f"   (redraws {100 * drawn[name]:.1f} % of the picture)" if name in drawn else ""
    print(f"  {name:28s} {min(xs):6.2f} / {statistics.median(xs):6.2f} / {max(xs):6.2f}{share}")
anim, still = runs.get("CachedViewWithOneAnimation", []), runs.get("CachedViewStill", [])
out = os.environ.get("BENCH_RESULTS")
if out and anim:
    with open(out, "a") as f:
        f.write(f"native.frame.max {max(anim)}\nnative.frame.median {statistics.median(anim)}\nnative.frame.min {min(anim)}\n")
        if still:
            f.write(f"native.still.max {max(still)}\nnative.still.median {statistics.median(still)}\n")
PY
