#!/usr/bin/env python3
"""Plays tests/play/rewarded-video.txt headless from a second launch (a data folder made by
main-road.setup, pretend adverts that all fill, a remote config that always offers the completed
puzzle's video) and checks: the rewards doubled by the watched video, the day's video counted, and in
the log the video shown and dismissed, then at home an interstitial and the banner. A second run where
every started show fails ends home with the rewards undoubled, its taps still working.

    check_adverts.py <pictogrid> <main-road.setup> <rewarded-video.txt> <work folder>"""
import json
import sys
from pathlib import Path

from playcheck import advert_settings, fresh_folder, play, prepare, saved_record

ROOT = Path(__file__).resolve().parents[2]
PUZZLE = 5
REMOTE = {"pcp_coinChance": 1, "pcp_tokenChance": 1}

program, setup, script, work = sys.argv[1], sys.argv[2], Path(sys.argv[3]), Path(sys.argv[4])
economy = json.loads((ROOT / "assets/Resources/TextAsset/Economy.json").read_text(encoding="utf-8"))
catalogue = json.loads((ROOT / "assets/Resources/PuzzlesAsset/english.json").read_text(encoding="utf-8"))
row = next(p for p in economy["puzzles"] if p["number"] == PUZZLE)
words = next(p for p in catalogue["puzzles"] if p["number"] == PUZZLE)["numWords"]


def run(name, adverts, lines):
    data = fresh_folder(work / name)
    advert_settings(data, adverts)
    before = prepare(setup, program, data)
    (data / "RemoteConfig.json").write_text(json.dumps(REMOTE))
    played = work / name / "script.txt"
    played.write_text("\n".join(lines) + "\n", encoding="utf-8")
    log = play(program, data, played, ["--link", "pictogrid://open?rcfetch"])
    switches = [line for line in log.splitlines() if line.startswith("[UIScreens] Show")]
    if not switches or switches[-1] != "[UIScreens] ShowHomeScreen":
        sys.exit(f"{name}: the game never went back to the home screen\n{log}")
    return data, before, log


def balances(data):
    currency = saved_record(data, "Currency.5")
    return {"coins": currency["coins"], "tokens": currency["tokens"]}


def expect(name, actual, before, times):
    expected = {"coins": before["coins"] + words * economy["wordCoinReward"] + times * row["coinReward"],
                "tokens": before["tokens"] - row["tokenCost"] + times * row["tokenReward"]}
    if actual != expected:
        sys.exit(f"{name}: balances {actual}, the economy says {expected} (from {before})")


def in_order(log, wanted):
    at = 0
    lines = log.splitlines()
    for text in wanted:
        at = next((i for i in range(at, len(lines)) if lines[i] == text), None)
        if at is None:
            sys.exit(f"the log lacks \"{text}\" in its place\n{log}")
        at += 1


lines = [line for line in script.read_text(encoding="utf-8").splitlines() if line.strip() and not line.startswith("#")]

# Every advert fills and plays.
data, before, log = run("watched", {"fillRate": {"banner": 1, "interstitial": 1, "rewardedVideo": 1}}, lines)
expect("watched", balances(data), before, 2)
throttle = saved_record(data, "VideoAdsThrottle.1")
if throttle.get("dailyCount") != 1:
    sys.exit(f"the watched video is not counted for the day: {throttle}")
in_order(log, ["[AdWrapper] Rewarded video shown", "[AdWrapper] Rewarded video dismissed",
               "[UIScreens] ShowHomeScreen", "[AdWrapper] Interstitial shown", "[AdWrapper] Interstitial dismissed",
               "[AdWrapper] Banner shown"])

# Every started show fails: nothing to close, the rewards stay single and the taps go on working.
failing = [line for line in lines if "NativeAdOverlay" not in line]
data, before, log = run("failed", {"failedShowShare": 1}, failing)
expect("failed", balances(data), before, 1)
if "[AdWrapper] Rewarded video dismissed" in log:
    sys.exit(f"a failed video was dismissed\n{log}")
if not any(end in log for end in ("[AdWrapper] Rewarded video ended without a dismissal",
                                  "[AdWrapper] Rewarded video could not be shown")):
    sys.exit(f"the video offer was never taken up\n{log}")
print(f"puzzle {PUZZLE}: doubled by the video, single when every show fails")
