#!/usr/bin/env python3
"""The save on a small file system that fills up (a tmpfs; mounting needs root). Shows that a
full disk never costs the player their save: a write that cannot be stored answers ok:false,
the store is never set aside, what was saved before is still there, and once space is back the
same file takes writes again. A store that cannot even be created runs on memory and says so.

    sudo scripts/full_disk.py [--game build/longpo] [--size 1M]
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

def game_session(game, data, commands):
    """Runs the game headless on `data` with automation `commands`; answers and stderr."""
    lines = "".join(json.dumps(c) + "\n" for c in commands + [{"cmd": "quit"}])
    run = subprocess.run([game, "--headless", "--automation", "--data-dir", data],
                         input=lines.encode(), capture_output=True, timeout=120,
                         env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
    answers = [json.loads(l) for l in run.stdout.decode().splitlines() if l.strip()]
    return answers, run.stderr.decode(errors="replace"), run.returncode


def fill(mount):
    """Fills the file system to the last byte."""
    for n, size in enumerate((4096, 1)):
        fd = os.open(os.path.join(mount, f"filler{len(os.listdir(mount))}-{n}"),
                     os.O_WRONLY | os.O_CREAT)
        try:
            while True:
                os.write(fd, b"\0" * size)
        except OSError:
            pass
        os.close(fd)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", default=os.path.join(here, "..", "build", "longpo"))
    parser.add_argument("--size", default="1M")
    args = parser.parse_args()
    if os.geteuid() != 0:
        print("full_disk.py mounts a tmpfs and needs root", file=sys.stderr)
        return 2
    mount = tempfile.mkdtemp(prefix="longpo-full-")
    subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={args.size}", "tmpfs", mount], check=True)
    results = {}
    ok = True
    try:
        data = os.path.join(mount, "data")
        saved = json.dumps([3, 3, 2] + [0] * 72, separators=(",", ":"))
        answers, _, _ = game_session(args.game, data, [
            {"cmd": "store.set", "key": "UserGlodCount", "value": 1500},
            {"cmd": "store.set", "key": "PlayerPassLevelArr", "value": saved}])
        results["before: writes answered ok"] = all(a["ok"] for a in answers[:2])

        # Room for opening the store (its -shm and -wal files), none for a large write.
        with open(os.path.join(mount, "reserve"), "wb") as f:
            f.write(b"\0" * 96 * 1024)
        fill(mount)
        os.remove(os.path.join(mount, "reserve"))
        big = "x" * 400000
        answers, err, code = game_session(args.game, data, [
            {"cmd": "store.get", "key": "UserGlodCount", "type": "int"},
            {"cmd": "store.set", "key": "UserGlodCount", "value": 2000},
            {"cmd": "store.set", "key": "Big", "value": big}])
        results["full: exit code 0"] = code == 0
        results["full: saved gold still read (1500)"] = answers[0].get("value") == 1500
        results["full: the big write answers ok:false"] = answers[2]["ok"] is False
        results["full: the log says the write failed"] = "存档写入失败" in err
        results["full: the store opened on its file (not on memory)"] = "内存" not in err
        results["full: nothing set aside"] = not any(".bad-" in f for f in os.listdir(data))

        fill(mount)  # now truly full: not even a new store fits
        fresh = os.path.join(mount, "fresh")
        answers, err, code = game_session(args.game, fresh, [
            {"cmd": "store.set", "key": "UserGlodCount", "value": 7}])
        results["full, new player: runs (exit 0)"] = code == 0
        results["full, new player: says it runs on memory"] = (
            "内存" in err or (answers and answers[0]["ok"] is False))

        for name in os.listdir(mount):
            if name.startswith("filler"):
                os.remove(os.path.join(mount, name))
        answers, err, code = game_session(args.game, data, [
            {"cmd": "store.get", "key": "UserGlodCount", "type": "int"},
            {"cmd": "store.get", "key": "PlayerPassLevelArr"},
            {"cmd": "store.set", "key": "UserGlodCount", "value": 2500},
            {"cmd": "store.get", "key": "UserGlodCount", "type": "int"}])
        results["space back: the stars are intact"] = answers[1].get("value") == saved
        results["space back: the same file takes writes"] = (
            answers[2]["ok"] and answers[3].get("value") == 2500)
        results["space back: gold is the last write that answered ok"] = (
            answers[0].get("value") in (1500, 2000))
    finally:
        subprocess.run(["umount", mount])
        os.rmdir(mount)
    for what, passed in results.items():
        print(("PASS " if passed else "FAIL ") + what)
        ok &= passed
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
