#!/usr/bin/env python3
"""Crash safety of the save: a child game process makes store writes (purchases, stars,
sign-ins) through the automation interface and is killed with SIGKILL at a random moment.
After each kill the store must open, pass SQLite's integrity check, and hold every write the
child had answered ok (or a later one of the same key that was still in flight).

    scripts/crash_safety.py [--cycles 1000] [--seed 1] [--game build/longpo] [--data DIR]
"""
import argparse
import json
import os
import random
import select
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

STORE = "longpo.db"


def writes(rng, cycle):
    """An endless stream of (key, value) a player's progress makes."""
    gold = rng.randrange(0, 100000)
    stars = [rng.choice([-1, 0, 1, 2, 3]) for _ in range(75)]
    day = 1
    while True:
        kind = rng.randrange(3)
        if kind == 0:  # a purchase: gold and diamonds change
            gold += rng.randrange(-500, 2000)
            yield "UserGlodCount", max(gold, 0)
            yield "UserDiamondCount", rng.randrange(0, 5000)
        elif kind == 1:  # a level passed: its stars
            stars[rng.randrange(75)] = rng.randrange(1, 4)
            yield "PlayerPassLevelArr", json.dumps(stars, separators=(",", ":"))
        else:  # a sign-in: the date and the week's record
            day += 1
            yield "SigninLastCheckTime", f"2026/{1 + day // 28 % 12}/{1 + day % 28}"
            yield "SigninWeekRecord", json.dumps([rng.randrange(2) for _ in range(7)])
        yield f"cycle", cycle


def run_cycle(game, data, rng, cycle):
    """One child: writes until killed. Returns {key: [values sent in order, index acked]}."""
    child = subprocess.Popen([game, "--headless", "--automation", "--data-dir", data],
                             stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
    sent = {}   # key -> list of values sent
    acked = {}  # key -> index into sent[key] of the last answered ok
    run_cycle.answered = 0
    kill_at = time.monotonic() + rng.uniform(0.02, 0.4)
    stream = writes(rng, cycle)
    pending = []
    buffer = b""
    try:
        while time.monotonic() < kill_at:
            key, value = next(stream)
            sent.setdefault(key, []).append(value)
            pending.append((key, len(sent[key]) - 1))
            line = json.dumps({"cmd": "store.set", "key": key, "value": value}) + "\n"
            child.stdin.write(line.encode())
            child.stdin.flush()
            # read the answer (or give up at the kill time)
            while b"\n" not in buffer and time.monotonic() < kill_at:
                ready, _, _ = select.select([child.stdout], [], [], max(0, kill_at - time.monotonic()))
                if not ready:
                    break
                chunk = os.read(child.stdout.fileno(), 65536)
                if not chunk:
                    break
                buffer += chunk
            while b"\n" in buffer:
                answer, buffer = buffer.split(b"\n", 1)
                key_done, index = pending.pop(0)
                if json.loads(answer).get("ok"):
                    acked[key_done] = index
                    run_cycle.answered += 1
    except (BrokenPipeError, StopIteration):
        pass
    child.send_signal(signal.SIGKILL)
    child.wait()
    return sent, acked


def check(data, sent, acked):
    """Problems found in the store after a kill (empty when sound)."""
    path = os.path.join(data, STORE)
    db = sqlite3.connect(path)
    problems = []
    verdict = db.execute("PRAGMA integrity_check").fetchone()[0]
    if verdict != "ok":
        problems.append("integrity: " + verdict)
    stored = dict(db.execute("SELECT key, value FROM kv").fetchall())
    db.close()
    for key, index in acked.items():
        allowed = sent[key][index:]  # the acked value, or a later one still in flight
        if stored.get(key) not in allowed:
            problems.append(f"{key}: stored {stored.get(key)!r}, acked {sent[key][index]!r}")
    return problems


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cycles", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--game", default=os.path.join(here, "..", "build", "longpo"))
    parser.add_argument("--data", default=None, help="data folder (default: a fresh temp one)")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    data = args.data or tempfile.mkdtemp(prefix="longpo-crash-")
    started = time.monotonic()
    acked_total = 0
    failures = 0
    for cycle in range(args.cycles):
        sent, acked = run_cycle(args.game, data, rng, cycle)
        acked_total += run_cycle.answered
        problems = check(data, sent, acked)
        if problems:
            failures += 1
            print(f"cycle {cycle}: " + "; ".join(problems[:3]), file=sys.stderr)
        set_aside = [f for f in os.listdir(data) if ".bad-" in f]
        if set_aside:
            failures += 1
            print(f"cycle {cycle}: the store was set aside: {set_aside}", file=sys.stderr)
            break
    summary = {"cycles": args.cycles, "failedCycles": failures,
               "acknowledgedWrites": acked_total,
               "seconds": round(time.monotonic() - started, 1)}
    print(json.dumps(summary))
    return 0 if failures == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
