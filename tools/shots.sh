#!/usr/bin/env bash
# Screenshots of every view and every state worth seeing, into build/shots/ with an index.html
# that shows them side by side with their labels. Plays the whole way out (the walkthrough
# script) with a screenshot after each step and keeps the first and the last picture of each
# visit to a view (each lock closed and open, each door, the coin board's stages, the ending),
# then adds the screens outside the play-through (title in every language, about, story, pause,
# sound panel, the quit dialog, item close-ups).
# Usage: tools/shots.sh [DRIVER] [OUTDIR]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
DRIVER=${1:-$ROOT/build/release/tools/driver/ironhold-driver}
OUT=${2:-$ROOT/build/shots}
if [ ! -x "$DRIVER" ]; then
  echo "shots: no driver at $DRIVER (build the release first: ./dev shots)" >&2
  exit 1
fi
rm -rf "$OUT"
mkdir -p "$OUT/raw"

python3 - "$DRIVER" "$OUT" "$ROOT" <<'PY'
import hashlib, html, json, os, shutil, subprocess, sys

driver, out, root = sys.argv[1], sys.argv[2], sys.argv[3]
raw = os.path.join(out, "raw")

def run(lines, name, *opts):
    """Runs a script; returns the states printed after each screenshot, with their files."""
    script = os.path.join(raw, name + ".txt")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    p = subprocess.run([driver, *opts, script], capture_output=True, text=True)
    if p.returncode != 0:
        sys.stderr.write(p.stderr)
        raise SystemExit("shots: the script %s failed" % script)
    dec, text, i, states = json.JSONDecoder(), p.stdout, 0, []
    while True:
        j = text.find("{", i)
        if j < 0:
            break
        obj, i = dec.raw_decode(text, j)
        states.append(obj)
    return states

def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha1(f.read()).hexdigest()

# 1. The whole way out, a picture after every step.
steps, shots = [], []
for line in open(os.path.join(root, "tests/scenarios/walkthrough.txt")):
    line = line.strip()
    if not line or line.startswith("#") or line.startswith("expect"):
        steps.append(line)
        continue
    parts = line.split()
    if parts[0] == "wait" and float(parts[1]) > 1000:
        # Long waits (the ending) in pieces, a picture after each.
        left = float(parts[1])
        while left > 0:
            piece = min(600.0, left)
            left -= piece
            n = len(shots)
            shots.append(os.path.join(raw, "w%04d.png" % n))
            steps += ["wait %g" % piece, "screenshot " + shots[-1], "state"]
        continue
    n = len(shots)
    shots.append(os.path.join(raw, "w%04d.png" % n))
    steps += [line, "screenshot " + shots[-1], "state"]
states = run(steps, "walkthrough")

picked, visit, everywhere = [], [], set()
def close_visit():
    if not visit:
        return
    label = visit[0][1]["label"]
    ending = "D4_move" in visit[-1][1]["flags"]
    chosen = visit if ending else [visit[0], visit[-1]]
    seen = set()
    for k, (f, s) in enumerate(chosen):
        h = digest(f)
        # A picture seen before (walking past a wall again) adds nothing.
        if h in seen or h in everywhere:
            continue
        seen.add(h)
        everywhere.add(h)
        stage = "ending" if ending else ("first look" if k == 0 else "when left")
        picked.append((f, label, stage))
for f, s in zip(shots, states):
    if visit and visit[-1][1]["label"] != s["label"]:
        close_visit()
        visit = []
    visit.append((f, s))
close_visit()

# 2. Screens outside the play-through.
extra = []
def shot(lines, name, caption, *opts):
    f = os.path.join(raw, name + ".png")
    run(lines + ["screenshot " + f], name, *opts)
    extra.append((f, caption, ""))
shot(["wait 300"], "splash", "splash")
for lang in ["en", "zh-CN", "zh-TW", "ru", "it"]:
    shot(["wait 5500"], "title-" + lang, "title (%s)" % lang, "--lang", lang)
shot(["wait 5500", "tap gameMc.aboutbtn", "wait 200"], "about", "about")
shot(["wait 5500", "tap gameMc.storybtn", "wait 200"], "intro", "story")
shot(["wait 5500", "tap gameMc.playbtn", "wait 200", "tap gameMc.pausebut", "wait 200"], "pause", "pause screen")
shot(["wait 5500", "tap gameMc.playbtn", "wait 200", "tap gameMc.btnMute", "wait 200"], "sound", "sound panel")
shot(["wait 5500", "key back", "wait 200"], "quit", "quit dialog")
shot(["wait 5500", "tap gameMc.playbtn", "wait 200", "tap gameMc.pausebut", "wait 200"], "pause-ru", "pause screen (ru)", "--lang", "ru")
shot(["wait 5500", "tap gameMc.playbtn", "wait 200", "goto cong", "wait 300"], "end-view", "end view (no ads)", "--ads", "none")
shot(["wait 5500", "tap gameMc.playbtn", "wait 200", "goto cong", "wait 300", "tap overlay.*.cancel", "wait 200"],
     "end-view-closed-panel", "end view (share panel closed)", "--ads", "none")
# Each wall with a solved state before and after, the flags set as the solved steps set them
# (the walkthrough passes most of them on its way, but never shows them all side by side).
play = ["wait 5500", "tap gameMc.playbtn", "wait 200"]
solved_walls = [
    ("main1", "hint board, cabinet, locker, safe",
     ["P_taken1", "i1_Hit", "i2_Hit", "i3_Hit", "i4_Hit", "i11_Hit", "i13_Hit", "num1_Corrected", "num4_Corrected"]),
    ("main2", "coins, desk box, switch panel",
     ["i6_Hit", "i7_Hit", "i8_Hit", "i9_Hit", "i10_Hit", "puzzlesolved5"]),
    ("main2", "lever pulled, cell door open", ["i6_Hit", "i7_Hit", "i8_Hit", "i9_Hit", "i10_Hit", "puzzlesolved5",
                                              "L1_Move", "num12_Corrected", "D1_opened"]),
    ("main2", "cell door and gate open", ["i6_Hit", "i7_Hit", "i8_Hit", "i9_Hit", "i10_Hit", "puzzlesolved5",
                                          "L1_Move", "num12_Corrected", "D1_opened", "Ghit1", "Ghit2", "D2_opened"]),
    ("main4", "floor box, mirror, sink cabinet, bricks",
     ["i5_Hit", "coin_taken1", "i20_Hit", "water_taken", "cloth_taken", "num6_Corrected", "M1_Move", "M2_Move", "P_taken4"]),
    ("main4", "and the grate lifted",
     ["i5_Hit", "coin_taken1", "i20_Hit", "water_taken", "cloth_taken", "num6_Corrected", "M1_Move", "M2_Move", "P_taken4",
      "i16_Hit"]),
    ("zoom30", "gate open", ["D1_opened", "Ghit1", "Ghit2", "D2_opened"]),
]
for view in sorted(set(v for v, _, _ in solved_walls)):
    shot(play + ["goto " + view, "wait 100"], "closed-" + view, "%s (nothing solved)" % view)
for n, (view, what, flags) in enumerate(solved_walls):
    # By way of another view, so that the view is built afresh with the flags set.
    shot(play + ["set %s true" % f for f in flags] + ["goto about", "goto " + view, "wait 100"], "solved-%d-%s" % (n, view),
         "%s (solved: %s)" % (view, what))
for view in ["iner1", "iner2", "iner3", "iner4", "iner5", "iner8", "zoom61", "zoom90", "zoom86", "zoom87", "zoom41"]:
    shot(["wait 5500", "tap gameMc.playbtn", "wait 200", "goto " + view, "wait 100"], "view-" + view, view, )

# 3. The index, each view named by its caption in the game clip's frame map.
import re
captions = dict(re.findall(r'\{"(\w+)",\s*"([^"]+)"\}', open(os.path.join(root, "library/game/GameFrames.cpp")).read()))
captions.update({"start": "Title", "cong": "End view", "game": "Start of play"})
named = lambda label: "%s: %s" % (label, captions[label]) if label in captions else label
items = [(f, named(label), stage or ("first state" if label in captions else "")) for f, label, stage in extra]
items += [(f, named(label), stage) for f, label, stage in picked]
cells = []
for n, (f, label, stage) in enumerate(items):
    name = "%03d-%s%s.png" % (n, re.sub(r"[^A-Za-z0-9_-]+", "_", label.split(":")[0]).strip("_"),
                             ("-" + stage.replace(" ", "_")) if stage else "")
    shutil.copy(f, os.path.join(out, name))
    cells.append('<figure><img src="%s" loading="lazy"><figcaption>%d. %s%s</figcaption></figure>'
                 % (html.escape(name), n, html.escape(label), (" &middot; " + html.escape(stage)) if stage else ""))
with open(os.path.join(out, "index.html"), "w") as f:
    f.write("""<!doctype html><meta charset="utf-8"><title>Ironhold shots</title>
<style>body{background:#15171a;color:#e8e4da;font:14px sans-serif;margin:16px}
main{display:grid;grid-template-columns:repeat(auto-fill,minmax(400px,1fr));gap:14px}
figure{margin:0}img{width:100%%;border:1px solid #444}</style>
<h1>Ironhold: every view and state (%d pictures)</h1><main>%s</main>
""" % (len(cells), "\n".join(cells)))
shutil.rmtree(raw)
print("shots: %d pictures in %s (open index.html)" % (len(cells), out))
PY
