#!/usr/bin/env python3
"""Plays a few games headless through the automation protocol and writes screenshots of the
HUD and its panels into docs/screenshots/.

    scripts/hud_screenshots.py [build-dir] [--size WxH ...]   (default: build, 540x960)

At 540x960 the files are named hud-*.png; at other sizes the size is added to the name
(hud-pause-panel-540x1170.png).

The wins are played by the game's autoplayer (--autoplay); elsewhere a small player here aims
at balls of the cannon's colour next to a ball of the same colour, and to lose it stops
shooting and lets the chain run into the end hole.
"""
import argparse
import os
import tempfile

from automation_client import DEFAULT_SIZE, OUT, ROOT, AutomatedGame

POP = "GameCanvas/PopPanelParent/"
BINARY = None
SIZE = DEFAULT_SIZE


class Game(AutomatedGame):
    def __init__(self, data_dir, *flags):
        super().__init__(BINARY, SIZE, data_dir, *flags)

    def state(self):
        return self.cmd(cmd="game.state")


def target(state):
    """A ball of the cannon's colour on screen, preferring one next to its own colour."""
    slots = state["cannon"]["slots"]
    if not slots:
        return None
    colour = slots[0]["color"]
    best = None
    for track in state["tracks"]:
        for seg in track["segments"]:
            for i, ball in enumerate(seg):
                x, y, _ = ball["position"]
                if abs(x) > 3.3 or y > 5.2 or y < -6 or not ball["hittable"]:
                    continue
                if colour >= 0 and ball["color"] != colour:
                    continue
                pairs = sum(1 for j in (i - 1, i + 1)
                            if 0 <= j < len(seg) and seg[j]["color"] == ball["color"])
                score = pairs * 10 + ball["progress"] * 0.01
                if best is None or score > best[0]:
                    best = (score, x, y)
    return best


def play(game, shots, stop=lambda s: False):
    state = game.state()
    for _ in range(shots):
        state = game.state()
        if state["state"] != "Playing" or stop(state):
            break
        if not state["cannon"]["canShoot"]:
            game.step(3)
            continue
        t = target(state)
        if t is None:  # no ball of this colour: swap
            cx, cy, _ = state["cannon"]["position"]
            game.cmd(cmd="game.aim", world=[cx, cy])
            game.step(10)
            continue
        game.cmd(cmd="game.aim", world=[t[1], t[2]])
        game.step(12)
    return state


def wait_for_panel(game, limit=400):
    for _ in range(limit):
        game.step(120)
        state = game.state()
        if state["panel"]:
            game.step(30)  # the panel slides in
            return state
    raise RuntimeError("no panel opened")


def prepare(data_dir, **stored):
    game = Game(data_dir, "--level", "1")
    for key, value in stored.items():
        game.cmd(cmd="store.set", key=key, value=value)
    game.quit()


def level_games(tmp):
    data = os.path.join(tmp, "level")
    prepare(data, PlayerPropCountArr="[1,1,1,2,1]", UserDiamondCount=45)
    game = Game(data, "--level", "1", "--seed", "7")
    game.step(240)
    play(game, 36)
    game.step(20)
    game.shot("hud-level-midgame.png")
    game.click("GameCanvas/TopBar/StopBtn")
    game.step(30)
    game.shot("hud-pause-panel.png")
    game.click(POP + "PausePanel/Body/Continue")
    game.quit()

    # The game's own autoplayer wins at every screen size.
    game = Game(data, "--level", "1", "--seed", "7", "--autoplay")
    wait_for_panel(game)
    game.shot("hud-success-page.png")
    game.quit()

    game = Game(data, "--level", "2", "--seed", "3")
    game.step(240)
    play(game, 25)
    wait_for_panel(game)
    game.shot("hud-revive-offer.png")
    game.click(POP + "GameOverPanel/Body/Failed/RevivePage/advert")
    game.step(90)
    game.shot("hud-video-overlay.png")
    game.step(300)  # watched to the end: revived
    wait_for_panel(game)
    game.shot("hud-failure-page.png")
    game.quit()


def endless_game(tmp):
    game = Game(os.path.join(tmp, "endless"), "--mode", "endless", "--seed", "11")
    game.step(240)
    play(game, 3000, stop=lambda s: s["score"] > 6500)
    wait_for_panel(game)
    game.shot("hud-endless-end-panel.png")
    game.quit()


def daily_game(tmp):
    data = os.path.join(tmp, "daily")
    prepare(data, EveryDayByModel=3)
    game = Game(data, "--mode", "everyday", "--seed", "5", "--autoplay")
    wait_for_panel(game)
    game.shot("hud-daily-end-panel.png")
    game.quit()


def main():
    global BINARY, SIZE
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default=os.path.join(ROOT, "build"))
    parser.add_argument("--size", action="append", help="screen size WxH (repeatable)")
    args = parser.parse_args()
    BINARY = os.path.join(args.build, "longpo")
    os.makedirs(OUT, exist_ok=True)
    for size in args.size or [DEFAULT_SIZE]:
        SIZE = size
        with tempfile.TemporaryDirectory() as tmp:
            level_games(tmp)
            endless_game(tmp)
            daily_game(tmp)


if __name__ == "__main__":
    main()
