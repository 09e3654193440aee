#!/usr/bin/env python3
"""Opens the lobby headless through the automation protocol, with the save of a player half
way through the maps, and writes screenshots into docs/screenshots/:

    scripts/lobby_screenshots.py [build-dir] [--size WxH ...]   (default: build, 540x960)

lobby-map-<n>.png for each map page (the last two still locked), lobby-start-panel.png (a
level selected, a prop chosen), lobby-daily.png, lobby-endless.png and lobby-stamina.png (the
stamina countdown running). At other sizes the size is added to the names.
"""
import argparse
import json
import os
import tempfile

from automation_client import DEFAULT_SIZE, ROOT, AutomatedGame

MAP = "LobbyCanvas/RecruitGameUI/MapBody/"
START = "LobbyCanvas/PopPanel/StartGamePanel/Body/"
NOW = 1798000000  # 2026-12-23, a little after noon in UTC+8


def progress():
    """Maps 0 and 1 passed with mixed stars, map 2 under way: level 41 is the next one."""
    stars = [3, 3, 2, 3, 1, 3, 2, 3, 3, 3, 2, 3, 3, 1, 3]
    passed = stars + [2, 3, 3, 2, 3, 3, 1, 3, 2, 3, 3, 3, 2, 3, 3] + [3, 2, 3, 3, 1, 2, 3, 3, 2, 3]
    return passed + [-1] + [0] * (75 - len(passed) - 1)


def prepare(lobby):
    values = {
        "InheritCocosDataCompletion": "True",  # a player of this edition: nothing to import
        "PlayerPassLevelArr": json.dumps(progress(), separators=(",", ":")),
        "UserGlodCount": 12600,
        "UserDiamondCount": 85,
        "KTPlayValue": 3,
        "KTPlayValueTimer": str(NOW - 455),
        "PlayerPropCountArr": "[2,1,3,1,2]",
        "HighestScoreByEndLess": 18450,
        "ChallengesNumberByEndLess": 1,
        "EveryDayByModel": 4,
        "EveryDayByBallColor": 3,
        "LoginTimeByDay": "2026/12/23",
        "SigninLastCheckTime": "2026/12/23",
        "mapindex": 0,
    }
    for key, value in values.items():
        lobby.cmd(cmd="store.set", key=key, value=value)
    lobby.cmd(cmd="clock.set", utc=NOW, offset=8 * 3600)
    lobby.cmd(cmd="scene", name="Scenes/LobbyScene")
    lobby.step(60)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default=os.path.join(ROOT, "build"))
    parser.add_argument("--size", action="append", default=[])
    args = parser.parse_args()
    binary = os.path.join(args.build, "longpo")
    for size in args.size or [DEFAULT_SIZE]:
        with tempfile.TemporaryDirectory() as tmp:
            lobby = AutomatedGame(binary, size, os.path.join(tmp, "data"))
            prepare(lobby)
            lobby.shot("lobby-map-0.png")
            for page in range(1, 5):
                lobby.click(MAP + "NextMap", 40)
                lobby.shot(f"lobby-map-{page}.png")
            lobby.step(60)
            lobby.shot("lobby-stamina.png")
            for page in range(4):
                lobby.click(MAP + "PrevMap", 5)
            lobby.click(MAP + "NextMap", 40)  # map 1
            lobby.click(MAP + "StartGameBtn", 30)
            lobby.click(START + "List/Levels/Level_7", 30)
            lobby.click(START + "DrawerMask/SelectPropPanel/Prop_0", 20)
            lobby.shot("lobby-start-panel.png")
            lobby.click(START + "CloseBtn", 40)
            lobby.click("LobbyCanvas/EveryDayBtn", 30)
            lobby.shot("lobby-daily.png")
            lobby.click("LobbyCanvas/EndLessBtn", 30)
            lobby.shot("lobby-endless.png")
            lobby.quit()


if __name__ == "__main__":
    main()
