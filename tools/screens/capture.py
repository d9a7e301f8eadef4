#!/usr/bin/env python3
"""Takes a screenshot of each of the game's main screens, headless, at the window's 540 x 960 (the
1080 x 1920 canvas at half; a screen's --screen-size gives another), each run in its own fresh data folder:

    tools/screens/capture                      # build/pictogrid -> docs/screens/*.png
    tools/screens/capture --game PATH --out DIR
    tools/screens/capture --list               # the file names it writes, one a line

A screen is one run of the game: its options, an input script (frames from 1) and the frame it ends on;
the picture is the last frame's. Runs that share a `data` name share one data folder, in table order
(the second launch sees what the first one saved). `files` writes files into the data folder before the
run (the consent SDK's consent-sdk.json). Every run is nowhere (--location none) unless its options give
a location. `language` seeds the data folder's stored language
choice before the run, so the game starts in that language."""
import argparse
import json
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SIZE = (540, 960)

# The main road from a second launch: the boot overlay, the map, the puzzle popup, a puzzle solved and
# its rewards collected; its data folder is made by main-road.setup (a first launch and its tutorial).
ROAD_SCRIPT = ROOT / "tests" / "play" / "main-road.txt"
ROAD_SETUP = ROOT / "tests" / "play" / "main-road.setup"
TUTORIAL_SCRIPT = ROOT / "tests" / "play" / "tutorial.txt"
# Bonus puzzles: puzzle 3 finds 5001, whose slot's timer is started and then paid; 5001 played to its reward.
# The setup's second find puts 5002 in slot 0 first, so the script's slot taps move to slot 1.
BONUS_SCRIPT = ROOT / "tests" / "play" / "bonus.txt"
BONUS_SETUP = ROOT / "tests" / "play" / "bonus.setup"
# Settings, the shop's two views and the dropdown; quick start in chapter 2; the review prompt on the third
# animated home showing; a player with no coins asking for a letter.
SETTINGS_SCRIPT = ROOT / "tests" / "play" / "settings-shop.txt"
QUICKSTART_SCRIPT = ROOT / "tests" / "play" / "quickstart.txt"
QUICKSTART_SETUP = ROOT / "tests" / "play" / "quickstart.setup"
REVIEW_SCRIPT = ROOT / "tests" / "play" / "review.txt"
REVIEW_SETUP = ROOT / "tests" / "play" / "review.setup"
NO_COINS_SETUP = ROOT / "tools" / "screens" / "no-coins.setup"
# The rewards: a second day of play's daily reward, a boss's chapter reward, and a lucky dip's prize.
DAILY_SCRIPT = ROOT / "tests" / "play" / "daily-reward.txt"
DAILY_SETUP = ROOT / "tests" / "play" / "daily-reward.setup"
CHAPTER_SCRIPT = ROOT / "tests" / "play" / "chapter-reward.txt"
CHAPTER_SETUP = ROOT / "tests" / "play" / "chapter-reward.setup"
LUCKY_DIP_SETUP = ROOT / "tools" / "screens" / "lucky-dip.setup"
# The testers' control panel (development builds) over the map: its page list, then the Progress page.
PANEL_SCRIPT = ROOT / "tests" / "play" / "control-panel.txt"
# Adverts: the main road with its rewards doubled by a rewarded video, then an interstitial and the banner
# at home, with pretend adverts that all fill and the completed puzzle's video always offered.
ADVERTS_SCRIPT = ROOT / "tests" / "play" / "rewarded-video.txt"
ALL_ADVERTS = {"fillRate": {"banner": 1, "interstitial": 1, "rewardedVideo": 1}}
VIDEO_OFFERED = {"pcp_coinChance": 1, "pcp_tokenChance": 1}
# The word of the day solved from the home button; a word of puzzle 2 finding a sticker, and the album.
WOTD_SCRIPT = ROOT / "tests" / "play" / "wotd.txt"
WOTD_SETUP = ROOT / "tests" / "play" / "wotd.setup"
STICKERS_SCRIPT = ROOT / "tests" / "play" / "stickers.txt"
STICKERS_SETUP = ROOT / "tests" / "play" / "stickers.setup"
# The support desk from the settings popup's help button: the FAQ list, a FAQ, the message screen typed in.
SUPPORT_SCRIPT = ROOT / "tests" / "play" / "support-help.txt"
# The split-word mode: Mixup from the boot overlay, its welcome, its map, puzzle 1 paid for and played.
SPLITWORD_SCRIPT = ROOT / "tests" / "play" / "splitword.txt"
SPLITWORD_SETUP = ROOT / "tests" / "play" / "splitword.setup"
# The offer wall from the coins shop, its first offer completed.
OFFER_WALL_SCRIPT = ROOT / "tests" / "play" / "offer-wall.txt"
# The survey wall from the tokens shop (consent given, the wall switched on): its list, a question, and the
# list with two surveys done.
SURVEY_WALL_SCRIPT = ROOT / "tests" / "play" / "survey-wall.txt"
SURVEYS_SETUP = ROOT / "tools" / "screens" / "surveys.setup"
# Sign-in: the settings popup's button, the local account dialog, and the settings popup signed in.
CLOUD_SETUP = ROOT / "tools" / "screens" / "cloud.setup"
# The label's other apps: the cross-promotion screen from the home screen's dropdown on a second launch.
CROSS_PROMO_SCRIPT = ROOT / "tests" / "play" / "cross-promo.txt"
CROSS_PROMO_SETUP = ROOT / "tests" / "play" / "cross-promo.setup"
LANGUAGES = ["English", "German", "French", "Spanish", "Italian"]


# Settings of the desktop's pretend adverts: none fill, or all fill.
NO_ADVERTS = {"fillRate": {"banner": 0, "interstitial": 0, "rewardedVideo": 0}}


def script_lines(script):
    # every line of a play-through but its quit: the capture ends the run itself
    return [line for line in script.read_text().splitlines()
            if line.strip() and not line.startswith("#") and not line.split()[1:2] == ["quit"]]


def screens():
    # The crossword and its popups as a player meets them, in the main scene under the top bar: the main
    # road's run from a second launch after the tutorial (its boot overlay counts the tutorial's puzzle).
    road = {"setup": ROAD_SETUP, "script": script_lines(ROAD_SCRIPT)}
    table = [
        # the boot overlay loading on the first launch
        {"file": "boot-first-launch.png", "frames": 40},
        # the reminders' explainer, once the first launch's boot overlay has gone
        {"file": "notification-permission.png", "frames": 260, "explainer": True},
        # more than one picture from one run: "shots" maps a frame to a file
        {"file": "tutorial.png", "script": script_lines(TUTORIAL_SCRIPT), "frames": 296},
        # the tutorial's first step in Italian, whose bubble has the most to say
        {"file": "tutorial-italian.png", "frames": 296, "language": "Italian"},
        {"file": "home-map.png", **road, "frames": 1630,
         "shots": {76: "boot-second-launch.png", 240: "home-map.png", 290: "puzzle-popup.png",
                   358: "crossword-open.png", 380: "crossword-word-selected.png", 1000: "crossword-solved.png",
                   1200: "completed-popup.png", 1275: "completed-popup-rewards.png",
                   1300: "completed-popup-collected.png", 1620: "home-after-puzzle.png"}},
        {"file": "settings.png", "setup": ROAD_SETUP, "script": script_lines(SETTINGS_SCRIPT), "frames": 700,
         "shots": {300: "settings.png", 420: "shop-coins.png", 530: "shop-tokens.png", 640: "home-dropdown.png"}},
        {"file": "language.png", "setup": ROAD_SETUP, "frames": 340,
         "script": ["180 tap ModeButtons/Classic", "240 tap SettingsButton",
                    "280 tap SettingsPopup/Body/Content/LanguageButton"]},
        {"file": "quick-start.png", "setup": QUICKSTART_SETUP, "script": script_lines(QUICKSTART_SCRIPT)[:3],
         "frames": 420},
        {"file": "review.png", "setup": REVIEW_SETUP, "script": script_lines(REVIEW_SCRIPT)[:9], "frames": 950},
        {"file": "not-enough.png", "setup": NO_COINS_SETUP, "frames": 530,
         "script": ["180 tap ModeButtons/Classic", "250 tap Puzzle_5", "300 tap PuzzlePopup/Body/Content/PlayButton",
                    "380 tap Cell_0_2", "400 tap AddButton", "440 tap AddButton", "480 tap AddButton"]},
        {"file": "daily-reward-info.png", "setup": DAILY_SETUP, "script": script_lines(DAILY_SCRIPT), "frames": 1962,
         "shots": {425: "daily-reward-info.png", 1955: "daily-reward-reward.png"}},
        {"file": "chapter-rewards-puzzle.png", "setup": CHAPTER_SETUP, "script": script_lines(CHAPTER_SCRIPT),
         "frames": 2722, "shots": {1775: "chapter-rewards-puzzle.png", 2715: "chapter-rewards-home.png"}},
        {"file": "lucky-dip.png", "setup": LUCKY_DIP_SETUP,
         "script": ["180 tap ModeButtons/Classic", "260 tap DropdownButton", "300 tap ChapterRewardsButton"],
         "frames": 360},
        {"file": "bonus-found.png", "setup": BONUS_SETUP, "setup_args": ["--second-find"],
         "script": [line.replace("Content/Slot0", "Content/Slot1") for line in script_lines(BONUS_SCRIPT)],
         "frames": 3400,
         "shots": {880: "bonus-found.png", 2010: "bonus-slots.png", 3340: "bonus-completed.png"}},
        {"file": "advert-rewarded.png", "setup": ROAD_SETUP, "script": script_lines(ADVERTS_SCRIPT), "frames": 2800,
         "files": {"NativeAds.json": json.dumps(ALL_ADVERTS), "RemoteConfig.json": json.dumps(VIDEO_OFFERED)},
         "args": ["--link", "pictogrid://open?rcfetch"],
         "shots": {1500: "advert-rewarded.png", 2350: "advert-interstitial.png", 2790: "home-banner.png"}},
        {"file": "wotd-puzzle.png", "setup": WOTD_SETUP, "script": script_lines(WOTD_SCRIPT), "frames": 900,
         "shots": {500: "wotd-puzzle.png", 890: "wotd-completed.png"}},
        {"file": "sticker-found.png", "setup": STICKERS_SETUP, "script": script_lines(STICKERS_SCRIPT),
         "frames": 1100},
        # the album turned by the wheel to its last group, after the farm group's coins were collected
        {"file": "sticker-album-end.png", "setup": STICKERS_SETUP,
         "script": [line for line in script_lines(STICKERS_SCRIPT) if int(line.split()[0]) <= 2100],
         "frames": 2150},
        # the welcome over the split-word map, the map, and the screen with a word solved and the next
        # word's first fragment in the answer row
        {"file": "splitword-map.png", "setup": SPLITWORD_SETUP, "script": script_lines(SPLITWORD_SCRIPT),
         "frames": 620, "shots": {240: "splitword-welcome.png", 290: "splitword-map.png", 612: "splitword-puzzle.png"}},
        # the split-word prototype's development scene (a random puzzle each run)
        {"file": "word-bits-test.png", "args": ["--dev-scene", "WordBitsTest"], "frames": 60},
        {"file": "more-games.png", "setup": CROSS_PROMO_SETUP, "script": script_lines(CROSS_PROMO_SCRIPT)[:3],
         "frames": 440},
        {"file": "settings-sign-in.png", "setup": CLOUD_SETUP,
         "script": ["180 tap ModeButtons/Classic", "300 tap SettingsButton",
                    "360 tap SettingsPopup/Body/Content/FacebookConnect", "420 tap LocalSignIn/Card/Continue",
                    "500 tap BasicPopup/Body/Content/Buttons/OkButton", "580 tap SettingsButton"],
         "frames": 660,
         "shots": {350: "settings-sign-in.png", 410: "local-sign-in.png", 490: "signed-in-message.png",
                   650: "settings-signed-in.png"}},
        {"file": "support-faqs.png", "setup": ROAD_SETUP, "script": script_lines(SUPPORT_SCRIPT), "frames": 535,
         "shots": {395: "support-faqs.png", 455: "support-faq.png", 530: "support-message.png"}},
        {"file": "offer-wall.png", "setup": ROAD_SETUP, "script": script_lines(OFFER_WALL_SCRIPT)[:4],
         "frames": 470},
        {"file": "survey-wall.png", "setup": SURVEYS_SETUP, "script": script_lines(SURVEY_WALL_SCRIPT)[:-1],
         "args": ["--link", "pictogrid://open?rcfetch"], "frames": 670,
         "shots": {400: "survey-wall.png", 460: "survey-question.png", 660: "survey-wall-done.png"}},
        {"file": "control-panel.png", "setup": ROAD_SETUP, "frames": 280,
         "script": script_lines(PANEL_SCRIPT)[:2] + ["259 up 0 540 960", "260 gui-wheel -12",
                                                     "264 gui Progress\\n<Progress>"],
         "shots": {258: "control-panel.png", 275: "control-panel-progress.png"}},
        # the panel in the 388 x 691 window a 768-pixel-high screen gives: readable, and the Progress page
        # wider than the window with its scroll bar
        {"file": "control-panel-small.png", "setup": ROAD_SETUP, "frames": 280,
         "args": ["--screen-size", "388x691"],
         "script": script_lines(PANEL_SCRIPT)[:2] + ["259 up 0 540 960", "260 gui-wheel -20",
                                                     "264 gui Progress\\n<Progress>"],
         "shots": {258: "control-panel-small.png", 275: "control-panel-small-progress.png"}},
    ]
    # the sticker album, scrolled to the group waiting to be collected, in every language
    for language in LANGUAGES:
        table.append({"file": f"sticker-album-{language.lower()}.png", "setup": STICKERS_SETUP,
                      "script": in_language(STICKERS_SCRIPT, 2, 620, language.lower())[0],
                      "frames": 1990 + in_language(STICKERS_SCRIPT, 2, 620, language.lower())[1],
                      "language": language})
    # the privacy flow's popups on a first launch where the location asks for them (the view and revoke
    # popups through the development option), and the consent SDK's form
    outside_eea = {"consent-sdk.json": '{"debugGeography": "NotEEA"}'}
    table += [
        {"file": "privacy-policy-popup.png", "args": ["--location", "US-CA"], "frames": 150},
        {"file": "privacy-view-popup.png", "args": ["--privacy-popup", "view"], "frames": 150},
        {"file": "privacy-revoke-popup.png", "args": ["--privacy-popup", "revoke"], "frames": 150},
        {"file": "consent-form.png", "args": ["--location", "DE"], "frames": 150},
        {"file": "consent-form-german.png", "args": ["--location", "DE"], "frames": 150, "language": "German"},
        # the settings' privacy controls on a second launch: the consent form's options in Germany, the
        # targeted-ads switch in California
        {"file": "settings-privacy-options.png", "setup": ROAD_SETUP, "args": ["--location", "DE"], "frames": 372,
         "script": ["150 tap Deny", "240 tap ModeButtons/Classic", "320 tap SettingsButton"]},
        {"file": "settings-targeted-ads.png", "setup": ROAD_SETUP, "args": ["--location", "US-CA"], "frames": 372,
         "script": ["150 tap Accept", "240 tap ModeButtons/Classic", "320 tap SettingsButton"]},
    ]
    for language in LANGUAGES:
        table.append({"file": f"privacy-targeted-ads-{language.lower()}.png", "args": ["--location", "DE"],
                      "files": outside_eea, "frames": 150, "language": language})
    # the screens with the most text, and the map and the crossword with each language's own puzzles
    for language in LANGUAGES:
        name = language.lower()
        lines, popup = road_in(name)
        table.append({"file": f"crossword-{name}.png", "setup": ROAD_SETUP, "script": lines, "frames": popup + 10,
                      "language": language, "shots": {240: f"map-{name}.png", 358: f"crossword-{name}.png",
                                                      popup: f"completed-popup-{name}.png"}})
    return table


def in_language(script, puzzle, solved_from, language):
    """A play-through's lines with its puzzle solved (from frame `solved_from`) in that language's
    catalogue instead of the English one, the later lines moved by as many frames as the solve takes
    longer; and that shift."""
    lines = script_lines(script)
    if not (ROOT / "assets" / "Resources" / "PuzzlesAsset" / f"{language}.json").exists():
        language = "english"  # the game plays the English catalogue
    if language == "english":
        return lines, 0
    sys.path.insert(0, str(ROOT / "tools" / "play"))
    from solve_script import Board
    english = Board(puzzle, solved_from)
    english.solve_rest()
    board = Board(puzzle, solved_from, language)
    board.solve_rest()
    # (and some slack: a sticker or a word's flash may hold the completed popup back a little longer)
    shift = board.frame - english.frame + 150
    before = [line for line in lines if int(line.split()[0]) < solved_from]
    after = [line for line in lines if int(line.split()[0]) >= english.frame]
    moved = ["%d %s" % (int(line.split()[0]) + shift, line.split(" ", 1)[1]) for line in after]
    return before + board.lines + moved, shift


def road_in(language):
    """The main road with puzzle 5 solved in that language, and the frame its completed popup shows at."""
    lines, shift = in_language(ROAD_SCRIPT, 5, 360, language)
    return lines, 1200 + shift


def seed_language(data, language):
    # the same row the game writes when the player picks a language (a string value is kind 0)
    data.mkdir(parents=True, exist_ok=True)
    db = sqlite3.connect(data / "prefs.sqlite")
    db.execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
               "WITHOUT ROWID")
    db.execute("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, 0, ?)",
               ("Localisation.PreferredLanguage", language))
    db.commit()
    db.close()


def answer_explainer(data):
    # the reminders' explainer as OK leaves it (tests/play/playcheck.py), so the other screens go without it
    data.mkdir(parents=True, exist_ok=True)
    db = sqlite3.connect(data / "prefs.sqlite")
    db.execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
               "WITHOUT ROWID")
    db.execute("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, 0, ?)",
               ("GameSave.LocalNotifications",
                '{"notifications":[],"chapter":2,"popupCount":1,"hasCalledRegister":true}'))
    db.commit()
    db.close()


def screen_size(screen):
    """The screen's size in pixels: SIZE unless its options give another (--screen-size WxH)."""
    args = screen.get("args", [])
    if "--screen-size" in args:
        w, h = args[args.index("--screen-size") + 1].split("x")
        return int(w), int(h)
    return SIZE


def capture(game, out, work):
    out.mkdir(parents=True, exist_ok=True)
    failed = []
    for index, screen in enumerate(screens()):
        data = work / "data" / screen.get("data", f"run{index}")
        if "language" in screen:
            seed_language(data, screen["language"])
        # The pretend adverts never fill unless the screen brings its own settings.
        data.mkdir(parents=True, exist_ok=True)
        if "NativeAds.json" not in screen.get("files", {}) and not (data / "NativeAds.json").exists():
            (data / "NativeAds.json").write_text(json.dumps(NO_ADVERTS))
        if not screen.get("explainer"):
            answer_explainer(data)
        if "setup" in screen:
            subprocess.run(["/usr/bin/python3", str(screen["setup"]), str(game), str(data)] + screen.get("setup_args", []),
                           capture_output=True, text=True, timeout=240, check=True)
        shots = screen.get("shots", {})
        for name, text in screen.get("files", {}).items():
            data.mkdir(parents=True, exist_ok=True)
            (data / name).write_text(text)
        args = screen.get("args", [])
        # nowhere, so that no privacy question covers the screen, unless the screen is about it
        if "--location" not in args:
            args = ["--location", "none"] + args
        command = [str(game), "--headless", "--fixed-step", "0.016", "--frames", str(screen["frames"]),
                   "--data-dir", str(data)] + args
        if not shots:
            command += ["--screenshot", str(out / screen["file"])]
        lines = screen.get("script", []) + [f"{frame} screenshot {out / name}" for frame, name in shots.items()]
        if lines:
            script = work / (Path(screen["file"]).stem + ".txt")
            script.write_text("\n".join(lines) + "\n")
            command += ["--input", str(script)]
        run = subprocess.run(command, capture_output=True, text=True, timeout=240)
        for name in list(shots.values()) or [screen["file"]]:
            if run.returncode != 0 or not (out / name).exists():
                failed.append(name)
                print(f"{name}: the game exited with {run.returncode}\n{run.stdout[-2000:]}\n{run.stderr[-2000:]}",
                      file=sys.stderr)
            else:
                print(out / name)
    return failed


def main():
    parser = argparse.ArgumentParser(description="Headless screenshots of the game's screens.")
    parser.add_argument("--game", type=Path, default=ROOT / "build" / "pictogrid", help="the game's executable")
    parser.add_argument("--out", type=Path, default=ROOT / "docs" / "screens", help="folder for the PNGs")
    parser.add_argument("--list", action="store_true", help="print the file names and exit")
    parser.add_argument("--sizes", action="store_true", help="with --list: each name followed by WxH")
    options = parser.parse_args()
    if options.list:
        for screen in screens():
            for name in list(screen.get("shots", {}).values()) or [screen["file"]]:
                if options.sizes:
                    print(name, "x".join(map(str, screen_size(screen))))
                else:
                    print(name)
        return 0
    if not options.game.exists():
        sys.exit(f"no game at {options.game}: build it first (scripts/test or cmake --build build)")
    with tempfile.TemporaryDirectory(prefix="pictogrid-screens-") as work:
        failed = capture(options.game.resolve(), options.out.resolve(), Path(work))
    if failed:
        sys.exit("not captured: " + ", ".join(failed))
    return 0


if __name__ == "__main__":
    sys.exit(main())
