#!/usr/bin/env python3
"""Kills the game at many moments of the walkthrough and checks that a new start keeps its saves.

A reference run of the walkthrough records, after each command, what the game holds (the
driver's journal, written once the stores are on disk) and how many store-write steps it made.
Each trial then plays the walkthrough on a fresh data folder and is killed with SIGKILL: at a
moment of the run's time, or inside a store write (at one step of it, through the preloaded
shim). The game is started again on the same folder; it must open, continue the saved game,
and hold every flag and inventory item of the last command it journalled (or of the command
after it, which may have reached the disk before the kill); a new start fills the inventory
from the saved flags, in slots 1, 2, 3 without gaps. Every store file must still read
as a JSON object.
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
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
RESUME_TITLE = "wait 5500\nexpect label start\nstate\n"
RESUME_CONTINUE = ("wait 5500\nexpect label start\nexpect visible gameMc.continuebtn\n"
                   "tap gameMc.continuebtn\nwait 200\nstate\n")


def read_journal(path):
    recs = []
    if os.path.exists(path):
        with open(path) as f:
            for line in f:
                if line.endswith("\n"):
                    recs.append(json.loads(line))
    return recs


class Stopped(Exception):
    """The run was stopped from outside (SIGTERM, SIGINT): no more games start."""

    def __init__(self, signum=0):
        super().__init__(signum)
        self.signum = signum


class Runner:
    def __init__(self, driver, script, shim, work):
        self.driver, self.script, self.shim, self.work = driver, script, shim, work
        # The games running now, so that a stop from outside can end them at once.
        self.lock, self.live, self.stopped = threading.RLock(), set(), False
        for name, text in (("title.txt", RESUME_TITLE), ("continue.txt", RESUME_CONTINUE)):
            with open(os.path.join(work, name), "w") as f:
                f.write(text)

    def env(self, journal, extra=None):
        e = dict(os.environ)
        e.pop("IRONHOLD_DRIVER_LOG", None)
        e["IRONHOLD_DRIVER_JOURNAL"] = journal
        if self.shim:
            e["LD_PRELOAD"] = self.shim
        e.update(extra or {})
        return e

    def spawn(self, args, env, **kw):
        with self.lock:
            if self.stopped:
                raise Stopped()
            p = subprocess.Popen(args, env=env, **kw)
            self.live.add(p)
            return p

    def finish(self, p, timeout):
        """Waits for a spawned game; returns its exit code, output and error output."""
        try:
            out, err = p.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            p.kill()
            p.communicate()
            raise
        finally:
            with self.lock:
                self.live.discard(p)
        return p.returncode, out, err

    def stop(self):
        with self.lock:
            self.stopped = True
            for p in self.live:
                p.kill()

    def args(self, data, script):
        return [self.driver, "--data-dir", data, "--manifest-url", "http://127.0.0.1:9/", script]

    def reference(self):
        data = os.path.join(self.work, "ref")
        journal, steps = data + ".journal", data + ".steps"
        t0 = time.monotonic()
        p = self.spawn(self.args(data, self.script), self.env(journal, {"IRONHOLD_STEP_LOG": steps}),
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        rc, _, err = self.finish(p, 600)
        took = time.monotonic() - t0
        if rc != 0:
            sys.exit("the walkthrough fails without kills:\n" + err[-2000:])
        nsteps = sum(1 for _ in open(steps)) if os.path.exists(steps) else 0
        return read_journal(journal), took, nsteps

    def trial(self, n, kind, at, ref):
        out = self.attempt(n, kind, at, ref)
        # A kill timed near the end can come after a quick run has finished by itself (the last
        # commands take well under a millisecond): that says nothing about the game, so the
        # moment moves a few commands earlier and the trial runs again.
        tries = 0
        while kind == "time" and out.get("finished") and tries < 5:
            tries += 1
            at = (max(0, at[0] - 5 * tries), 0)
            out = self.attempt(n, kind, at, ref)
        out.pop("finished", None)
        return out

    def attempt(self, n, kind, at, ref):
        data = os.path.join(self.work, "t%03d" % n)
        shutil.rmtree(data, ignore_errors=True)
        journal = data + ".journal"
        if os.path.exists(journal):
            os.remove(journal)
        extra = {"IRONHOLD_KILL_STEP": str(at)} if kind == "step" else {}
        p = self.spawn(self.args(data, self.script), self.env(journal, extra),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if kind == "time":
            # Wait until the run has journalled `count` commands, then a little longer.
            count, delay = at
            seen, deadline = 0, time.monotonic() + 300
            while seen < count and p.poll() is None and time.monotonic() < deadline:
                time.sleep(0.0005)
                try:
                    with open(journal, "rb") as f:
                        seen = f.read().count(b"\n")
                except OSError:
                    pass
            time.sleep(delay)
            p.send_signal(signal.SIGKILL)
        rc, _, _ = self.finish(p, None)
        out = {"n": n, "kind": kind, "at": at, "killed": rc == -signal.SIGKILL, "problems": []}
        if not out["killed"]:
            out["finished"] = rc == 0
            out["problems"].append("the run was not killed (exit %s)" % rc)
            return out
        out["problems"] += check_resume(self, data, read_journal(journal), ref)
        shutil.rmtree(data, ignore_errors=True)
        return out

    def resume(self, data, script):
        journal = os.path.join(data, "..", os.path.basename(data) + ".resume")
        p = self.spawn(self.args(data, os.path.join(self.work, script)), self.env(journal),
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        rc, out, err = self.finish(p, 300)
        state = None
        i = out.find("{")
        if i >= 0:
            try:
                state = json.loads(out[i:])
            except ValueError:
                pass
        return rc, state, err


def check_resume(runner, data, got, ref):
    problems = []
    k = len(got) - 1
    if got != ref[:len(got)]:
        problems.append("the killed run's journal differs from the reference run's")
    before = got[k] if k >= 0 else {"flags": [], "slots": {}, "saved": False, "labelname": None}
    after = ref[k + 1] if k + 1 < len(ref) else before
    # The states a new start may show: the last journalled one, and the next command's (its
    # flags may have reached the disk) together with the commands after it that change no flag
    # (the inventory follows those flags a little later, after the game's own delays).
    views = [before]
    for rec in ref[k + 1:]:
        if set(rec["flags"]) != set(after["flags"]):
            break
        views.append(rec)
    # Every store left on disk must read.
    for name in os.listdir(data) if os.path.isdir(data) else []:
        if name.endswith(".json") and not name.startswith("."):
            try:
                with open(os.path.join(data, name)) as f:
                    if not isinstance(json.load(f), dict):
                        problems.append("store %s holds no JSON object" % name)
            except ValueError as e:
                problems.append("store %s is unreadable: %s" % (name, e))
    abcd = {}
    try:
        with open(os.path.join(data, "abcd.json")) as f:
            abcd = json.load(f)
    except (OSError, ValueError):
        pass
    saved = isinstance(abcd, dict) and "saved" in abcd
    # The next command may have finished the game, which drops the save: a fresh start then.
    finished = before["saved"] and not saved and not after["saved"]
    if before["saved"] and not saved and not finished:
        problems.append("the save mark was lost (journal line %s)" % before.get("line"))
    rc, state, err = runner.resume(data, "continue.txt" if saved else "title.txt")
    if rc != 0 or state is None:
        problems.append("the new start failed (exit %s): %s" % (rc, err.strip()[-400:]))
        return problems
    for line in state.get("log", []):
        if "Error: store" in line:
            problems.append("log: " + line)
    if finished:
        return problems
    flags = set(state.get("flags", []))
    for f in before["flags"]:
        if f not in flags and f in after["flags"]:
            problems.append("flag %s lost (set before journal line %s)" % (f, before.get("line")))
    if saved:
        slots = {int(s["slot"]): s["id"] for s in state.get("inventory", [])}
        if sorted(slots) != list(range(1, len(slots) + 1)):
            problems.append("the inventory has gaps: %s" % slots)
        held = set(slots.values())
        for item in before["slots"].values():
            if item not in held and all(item in v["slots"].values() for v in views):
                problems.append("item %s lost (held before journal line %s)" % (item, before.get("line")))
        for item in held:
            if not any(item in v["slots"].values() for v in views):
                problems.append("item %s appeared from nowhere" % item)
        labels = {v.get("labelname") for v in views}
        if state.get("label") not in labels:
            problems.append("continued at %s, saved view %s" % (state.get("label"), " or ".join(map(str, labels))))
    return problems


WORK_PREFIX = "ironhold-crash-"
OWNER, KEPT = "owner.pid", "KEPT"


def sweep_stale_work():
    """Removes the work folders of runs killed outright (SIGKILL, as a test timeout does), which
    had no chance to clean up: those whose owner is gone and that were not kept for a loss."""
    top = tempfile.gettempdir()
    for name in os.listdir(top):
        path = os.path.join(top, name)
        if not name.startswith(WORK_PREFIX) or os.path.exists(os.path.join(path, KEPT)):
            continue
        try:
            with open(os.path.join(path, OWNER)) as f:
                pid = int(f.read())
            os.kill(pid, 0)
            continue  # its run goes on
        except ProcessLookupError:
            shutil.rmtree(path, ignore_errors=True)
        except (OSError, ValueError):
            continue  # not ours to judge (no owner recorded, or another user's)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--driver", required=True)
    ap.add_argument("--shim", default="")
    ap.add_argument("--script", required=True)
    ap.add_argument("--kills", type=int, default=200)
    ap.add_argument("--step-share", type=float, default=0.3, help="share of kills inside store writes")
    ap.add_argument("--seed", type=int, default=20261223)
    ap.add_argument("--jobs", type=int, default=4)
    a = ap.parse_args()

    sweep_stale_work()
    work = tempfile.mkdtemp(prefix=WORK_PREFIX)
    with open(os.path.join(work, OWNER), "w") as f:
        f.write(str(os.getpid()))
    runner = Runner(a.driver, a.script, a.shim, work)
    results = []

    # Stopped from outside (SIGTERM, Ctrl-C): the games end, and the work folder (some 20 MB)
    # goes with them unless a finished trial found a loss. A run killed outright leaves its
    # folder to the next run's sweep.
    def stop(signum, frame):
        for s in (signal.SIGTERM, signal.SIGINT):
            signal.signal(s, signal.SIG_IGN)
        runner.stop()
        raise Stopped(signum)

    for s in (signal.SIGTERM, signal.SIGINT):
        signal.signal(s, stop)
    try:
        return run_trials(a, runner, results)
    except Stopped as e:
        print("stopped by signal %d after %d trials" % (e.signum, len(results)))
        return 128 + e.signum
    finally:
        if any(r["problems"] for r in results):
            with open(os.path.join(work, KEPT), "w") as f:
                f.write("a trial found a loss: see the test's output\n")
            print("data folders kept in " + work)
        else:
            shutil.rmtree(work, ignore_errors=True)


def run_trials(a, runner, results):
    ref, took, nsteps = runner.reference()
    print("reference run: %d commands journalled, %.1f s, %d store-write steps" % (len(ref), took, nsteps))

    rng = random.Random(a.seed)
    nstep = int(round(a.kills * a.step_share)) if a.shim and nsteps > 0 else 0
    ntime = a.kills - nstep
    plan = []
    # Moments spread over the whole run: in each equal share of its commands, a random command,
    # then a random delay of up to one command's mean time (a kill may fall in the next one).
    mean = took / max(1, len(ref))
    last = max(1, len(ref) - 6)
    for i in range(ntime):
        plan.append(("time", (int(last * (i + rng.random()) / ntime), round(rng.random() * mean, 4))))
    for i in range(nstep):
        plan.append(("step", 1 + int(nsteps * (i + rng.random()) / nstep) % nsteps))

    pool = cf.ThreadPoolExecutor(max_workers=a.jobs)
    try:
        futures = [pool.submit(runner.trial, n, kind, at, ref) for n, (kind, at) in enumerate(plan)]
        for f in cf.as_completed(futures):
            results.append(f.result())
    finally:
        # After a stop the trials under way end quickly: their games are killed and no new one starts.
        pool.shutdown(wait=True, cancel_futures=True)
    results.sort(key=lambda r: r["n"])
    killed = [r for r in results if r["killed"]]
    bad = [r for r in results if r["problems"]]
    resumed = len(killed) - len([r for r in killed if any("new start failed" in p for p in r["problems"])])
    for r in bad:
        more = len(r["problems"]) - 6
        print("trial %d (%s %s): %s%s" % (r["n"], r["kind"], r["at"], "; ".join(r["problems"][:6]),
                                         "; and %d more" % more if more > 0 else ""))
    print("kills: %d of %d (%d by time, %d inside store writes); resumed: %d; trials with a loss or fault: %d"
          % (len(killed), len(results), len([r for r in killed if r["kind"] == "time"]),
             len([r for r in killed if r["kind"] == "step"]), resumed, len(bad)))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
