#!/usr/bin/env python3
"""Kills the desktop game with SIGKILL at random moments and checks that nothing is lost.

A saved play-through (made by the driver: four plates in the inventory) is copied into one data
folder per lane; each lane has its own virtual X display. A lane starts the real game, clicks
Continue once the splash is over, lets the play timer rewrite the save every second, and kills
the game at a random moment of its start, its splash or its play. After each kill every store
file must read as a JSON object, the save must still hold the saved flags, inventory and view,
and its play time must never go back; over the run the play time must grow, so the restarts
really continued the game. The first lane also starts a second game on its folder, which must
say that Ironhold is already running and exit with a failure.
"""
import argparse
import concurrent.futures as cf
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SPLASH_S = 5.6          # the splash stays 5 s after the start
CONTINUE = (400, 372)   # the centre of the title's Continue button on the 800 x 480 stage
WINDOW = (1200, 720)    # the default window size


def start_display():
    r, w = os.pipe()
    x = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                         pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(w)
    num = b""
    deadline = time.time() + 10
    while not num.endswith(b"\n") and time.time() < deadline:
        c = os.read(r, 1)
        if not c:
            break
        num += c
    os.close(r)
    if not num.strip():
        x.kill()
        raise RuntimeError("Xvfb did not start")
    return x, ":" + num.decode().strip()


def read_stores(data):
    """Every store file as a document; raises when one does not read as a JSON object."""
    docs = {}
    for name in os.listdir(data):
        if name.endswith(".json") and not name.startswith("."):
            with open(os.path.join(data, name), encoding="utf-8") as f:
                doc = json.load(f)
            if not isinstance(doc, dict):
                raise ValueError(name + " holds no JSON object")
            docs[name] = doc
    return docs


def wait_for(path, text, proc, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        with open(path, errors="replace") as f:
            if text in f.read():
                return True
        if proc.poll() is not None:
            return False
        time.sleep(0.02)
    return False


class Lane:
    def __init__(self, n, args, seed_dir, rng):
        self.n, self.args, self.rng = n, args, rng
        self.work = os.path.join(args.work, "lane%d" % n)
        self.data = os.path.join(self.work, "data")
        shutil.copytree(seed_dir, self.data)
        self.seed = read_stores(self.data)["abcd.json"]
        self.faults = []

    def game(self, env, err):
        return subprocess.Popen([self.args.game, "--data-dir", self.data, "--manifest-url",
                                 "http://127.0.0.1:1/public/project/"],
                                env=env, stdout=subprocess.DEVNULL, stderr=open(err, "w"))

    def second_start(self, env):
        err = os.path.join(self.work, "second.err")
        p = self.game(env, err)
        try:
            rc = p.wait(timeout=20)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()
            return "a second game on the same folder did not end"
        with open(err, errors="replace") as f:
            text = f.read()
        if rc == 0 or "Ironhold is already running" not in text:
            return "a second game on the same folder: exit %d, %r" % (rc, text[-300:])
        return None

    def check(self, trial, last_time):
        try:
            docs = read_stores(self.data)
        except (OSError, ValueError) as e:
            return None, "trial %d: a store does not read: %s" % (trial, e)
        save = docs.get("abcd.json")
        if save is None:
            return None, "trial %d: the save is gone" % trial
        for key, value in self.seed.items():
            if key == "timeCount":
                continue
            if save.get(key) != value:
                return None, "trial %d: %s is %r, was %r" % (trial, key, save.get(key), value)
        t = save.get("timeCount")
        if not isinstance(t, int) or t < last_time:
            return None, "trial %d: the play time went from %r to %r" % (trial, last_time, t)
        return t, None

    def run(self):
        x, display = start_display()
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
        env.pop("IRONHOLD_DAMAGE_CHECK", None)
        last_time = self.seed["timeCount"]
        kills = []
        try:
            for trial in range(self.args.kills):
                err = os.path.join(self.work, "game%d.err" % trial)
                at = self.rng.uniform(0.2, SPLASH_S + 3.5)
                # Each lane's last kill leaves the longest play after Continue, so a run of
                # early draws still gives the restarts a chance to show the play time growing.
                if trial == self.args.kills - 1:
                    at = SPLASH_S + 3.5
                started = time.time()
                p = self.game(env, err)
                if at > SPLASH_S + 0.3 or (self.n == 0 and trial == 0):
                    if not wait_for(err, "desktop: first frame on screen", p, 15):
                        self.faults.append("trial %d: no first frame (exit %r)" % (trial, p.poll()))
                        p.kill()
                        p.wait()
                        continue
                    # The splash counts from the game's first frame: a start slowed by a loaded
                    # machine moves the Continue tap and the kill with it.
                    started = time.time()
                if self.n == 0 and trial == 0:
                    fault = self.second_start(env)
                    if fault:
                        self.faults.append(fault)
                if at > SPLASH_S + 0.3:
                    time.sleep(max(0.0, started + SPLASH_S - time.time()))
                    wid = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(p.pid)], env=env,
                                         capture_output=True, text=True).stdout.split()
                    if wid:
                        subprocess.run(["xdotool", "mousemove", "--window", wid[0],
                                        str(CONTINUE[0] * WINDOW[0] // 800), str(CONTINUE[1] * WINDOW[1] // 480),
                                        "click", "1"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                time.sleep(max(0.0, started + at - time.time()))
                if p.poll() is not None:
                    self.faults.append("trial %d: the game ended by itself (exit %r)" % (trial, p.returncode))
                    continue
                p.send_signal(signal.SIGKILL)
                p.wait()
                kills.append(at)
                t, fault = self.check(trial, last_time)
                if fault:
                    self.faults.append(fault)
                    break
                last_time = t
        finally:
            x.kill()
            x.wait()
        return kills, last_time - self.seed["timeCount"]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game", required=True)
    ap.add_argument("--driver", required=True)
    ap.add_argument("--seed-script", required=True)
    ap.add_argument("--lanes", type=int, default=6)
    ap.add_argument("--kills", type=int, default=5, help="kills per lane")
    ap.add_argument("--random-seed", type=int, default=None)
    args = ap.parse_args()
    seed = args.random_seed if args.random_seed is not None else random.randrange(1 << 30)
    print("random seed %d" % seed)
    with tempfile.TemporaryDirectory(prefix="ironhold-desktop-kills-") as work:
        args.work = work
        seed_dir = os.path.join(work, "seed")
        r = subprocess.run([args.driver, "--data-dir", seed_dir, "--manifest-url", "http://127.0.0.1:9/",
                            args.seed_script], capture_output=True, text=True)
        if r.returncode != 0:
            print("FAIL: the seed play-through failed:\n" + r.stderr)
            return 1
        rng = random.Random(seed)
        lanes = [Lane(n, args, seed_dir, random.Random(rng.random())) for n in range(args.lanes)]
        with cf.ThreadPoolExecutor(len(lanes)) as pool:
            results = list(pool.map(Lane.run, lanes))
        faults = [f for lane in lanes for f in ["lane %d: %s" % (lane.n, x) for x in lane.faults]]
        kills = sum(len(k) for k, _ in results)
        played = sum(p for _, p in results)
        late = sum(1 for k, _ in results for at in k if at > SPLASH_S + 0.3)
        print("kills: %d (%d after Continue); play time gained over the restarts: %d s" % (kills, late, played))
        if late and played <= 0:
            faults.append("the play time never grew: the restarts did not continue the game")
        for f in faults:
            print("FAIL: " + f)
        return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
