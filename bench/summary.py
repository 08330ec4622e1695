#!/usr/bin/env python3
"""Prints the speed and size targets with this run's figures beside their references, from the
"name value" lines the bench scripts append to the file named by BENCH_RESULTS.

    python3 bench/summary.py RESULTS
"""
import sys


def load(path):
    r = {}
    try:
        with open(path) as f:
            for line in f:
                parts = line.split(None, 1)
                if len(parts) == 2:
                    r[parts[0]] = parts[1].strip()
    except OSError:
        pass
    return r


def main():
    r = load(sys.argv[1])

    def num(key):
        try:
            return float(r[key])
        except (KeyError, ValueError):
            return None

    def have(*keys):
        return all(num(k) is not None for k in keys)

    kib = lambda b: f"{b / 1024:.1f} KiB"
    rows = []

    if have("web.payload.gzip", "web.payload.brotli"):
        gz, br = num("web.payload.gzip"), num("web.payload.brotli")
        ref = (f"Phaser {r.get('web.phaser.version', '?')} min.js alone {kib(num('web.phaser.gzip'))} "
               f"(brotli {kib(num('web.phaser.brotli'))})" if have("web.phaser.gzip", "web.phaser.brotli") else "")
        rows.append(("web payload, wasm + js, gzip -9 (brotli q11)", f"{kib(gz)} (brotli {kib(br)})", ref,
                     "gzip <= 200 KiB, brotli <= 170 KiB", gz <= 200 * 1024 and br <= 170 * 1024))
    else:
        rows.append(("web payload, wasm + js, gzip -9 (brotli q11)", "not measured", "", "gzip <= 200 KiB, brotli <= 170 KiB", None))

    if have("desktop.1920x1080.hwm.walk"):
        walk = num("desktop.1920x1080.hwm.walk")
        ref = f"title {num('desktop.1920x1080.hwm.title'):.1f} MB" if have("desktop.1920x1080.hwm.title") else ""
        if have("desktop.1200x720.hwm.walk"):
            ref += f"; 1200x720 after the walk {num('desktop.1200x720.hwm.walk'):.1f} MB"
        rows.append(("desktop peak memory (VmHWM) at 1920x1080 after Play and a walk round the walls",
                     f"{walk:.1f} MB", ref, "under 60 MB", walk < 60))
    else:
        rows.append(("desktop peak memory (VmHWM) at 1920x1080 after Play and a walk round the walls",
                     "not measured", "", "under 60 MB", None))

    if have("native.frame.max", "native.frame.median"):
        mx = num("native.frame.max")
        ref = f"the same view still: median {num('native.still.median'):.2f} ms" if have("native.still.median") else ""
        rows.append(("native frame at 1920x1080 with one animation, slowest of 7 runs",
                     f"{mx:.2f} ms (median {num('native.frame.median'):.2f}, fastest {num('native.frame.min'):.2f})",
                     ref, "at most 2 ms", mx <= 2.0))
    else:
        rows.append(("native frame at 1920x1080 with one animation, slowest of 7 runs", "not measured", "", "at most 2 ms", None))

    if have("walkthrough.median", "walkthrough.writes", "walkthrough.fsyncs"):
        med, mx = num("walkthrough.median") / 1000, num("walkthrough.max") / 1000
        turns, most = num("walkthrough.turns"), num("walkthrough.store_max")
        now = (f"{med:.3f} s median (max {mx:.3f}), {int(num('walkthrough.writes'))} store writes, "
               f"{int(num('walkthrough.fsyncs'))} fsyncs ({int(num('walkthrough.fsync_share') or 0)} % of the traced run)")
        # The trace has no turn boundaries: the writes are set against the script's input turns,
        # and only the time decides the last column.
        ref = (f"{int(turns)} input turns in the script; most writes of one store {int(most)}"
               if have("walkthrough.turns", "walkthrough.store_max") else "")
        ok = med <= 0.15
        rows.append(("headless walkthrough, title to escape", now, ref,
                     "at most 0.15 s (decides the last column), at most one write per store per turn", ok))
    else:
        rows.append(("headless walkthrough, title to escape", "not measured", "", "at most 0.15 s, at most one write per store per turn", None))

    if have("web.first.game", "web.first.empty"):
        g, e = num("web.first.game"), num("web.first.empty")
        loads = int(num("web.loads") or 0)
        ref = f"empty Emscripten page {e:.0f} ms (median of {loads}); ratio {g / e:.2f}"
        if have("web.first.phaser"):
            ref += f"; Phaser {g / num('web.first.phaser'):.2f}"
        rows.append(("page's first drawn frame", f"{g:.0f} ms (median)", ref, "at most 1.5 times the empty page's", g <= 1.5 * e))
    else:
        rows.append(("page's first drawn frame", "not measured", "", "at most 1.5 times the empty page's", None))

    print("\n== targets: this run beside its references ==")
    print("| figure | this run | reference (same run) | target | met |")
    print("|---|---|---|---|---|")
    for name, now, ref, target, ok in rows:
        met = "n/a" if ok is None else ("yes" if ok else "no")
        print(f"| {name} | {now} | {ref} | {target} | {met} |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
