"""The label's cross-promotion catalogue: assets/MoreGames/moregames.json and the apps' icons.

Made from tools/content/moregames.json (each app's texts in five languages) and the app icons the art
tool renders (assets/Sprites/app_<code>.png, copied as <code>.png). The game reads both through its
content store, as it would from the label's server.
"""

import os
import re
import struct

from . import paths

LANGUAGES = ["english", "german", "french", "spanish", "italian"]
PACKAGE_PREFIX = "net.pictogrid."
CATALOGUE = "moregames.json"
FOLDER = os.path.join("assets", "MoreGames")
MAX_CATALOGUE_BYTES = 256 * 1024
MAX_ICON_BYTES = 1024 * 1024
PACKAGE_ID = re.compile(r"^[A-Za-z][A-Za-z0-9_]*(\.[A-Za-z][A-Za-z0-9_]*)+$")
FILE_NAME = re.compile(r"^[A-Za-z0-9_-][A-Za-z0-9_.-]{0,127}$")


def icon_name(code):
    return code + ".png"


def sprite_path(code):
    return os.path.join(paths.REPO_DIR, "assets", "Sprites", "app_%s.png" % code)


def build(source):
    """(catalogue, {file name: bytes}) from the source."""
    games = []
    icons = {}
    for g in source["games"]:
        bundle = PACKAGE_PREFIX + g["code"]
        entry = {
            "gameId": g["gameId"],
            "googleStoreUrl": "market://details?id=" + bundle,
            "googleBundleId": bundle,
            "display": True,
            "alert": bool(g.get("alert", False)),
            "supportedLanguages": [lang for lang in LANGUAGES if lang in g["texts"]],
            "icon": icon_name(g["code"]),
            "iconVersion": 1,
            "localisations": {lang: {"strings": g["texts"][lang]} for lang in LANGUAGES if lang in g["texts"]},
        }
        if g["gameId"] == source["gameId"]:
            entry["displayedGameIds"] = list(source["displayed"])
            entry["revision"] = source["revision"]
        games.append(entry)
        with open(sprite_path(g["code"]), "rb") as f:
            icons[icon_name(g["code"])] = f.read()
    catalogue = {
        "localisations": {lang: {"strings": [source["screen"][lang]]} for lang in LANGUAGES},
        "games": games,
    }
    return catalogue, icons


def _png_size(data):
    if len(data) < 24 or data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", data[16:24])


def validate(report, root, game_id="pgrd"):
    """Faults of the shipped catalogue as the game will read it."""
    import json

    rel = os.path.join(FOLDER, CATALOGUE)
    path = os.path.join(root, rel)
    try:
        with open(path, "rb") as f:
            raw = f.read()
    except FileNotFoundError:
        report.fault(rel, "file", "missing")
        return
    if len(raw) > MAX_CATALOGUE_BYTES:
        report.fault(rel, "file", "%d bytes, the game reads at most %d" % (len(raw), MAX_CATALOGUE_BYTES))
    try:
        data = json.loads(raw.decode("utf-8"))
    except (ValueError, UnicodeDecodeError) as e:
        report.fault(rel, "file", "not valid JSON (%s)" % e)
        return
    for lang in LANGUAGES:
        strings = data.get("localisations", {}).get(lang, {}).get("strings")
        if not strings or not strings[0]:
            report.fault(rel, "localisations", "no title for %s" % lang)
    games = {}
    for i, g in enumerate(data.get("games", [])):
        gid = g.get("gameId")
        where = "game %s" % gid
        if gid in games:
            report.fault(rel, where, "listed twice")
        games[gid] = g
        bundle = g.get("googleBundleId", "")
        if not PACKAGE_ID.match(bundle):
            report.fault(rel, where, "googleBundleId %r is not a package id" % bundle)
        if g.get("googleStoreUrl") != "market://details?id=" + bundle:
            report.fault(rel, where, "googleStoreUrl is not the store page of its package")
        icon = g.get("icon", "")
        if not FILE_NAME.match(icon) or icon.startswith("."):
            report.fault(rel, where, "icon %r is not a plain file name" % icon)
        else:
            try:
                with open(os.path.join(root, FOLDER, icon), "rb") as f:
                    data_icon = f.read()
                if len(data_icon) > MAX_ICON_BYTES:
                    report.fault(rel, where, "icon is over %d bytes" % MAX_ICON_BYTES)
                if _png_size(data_icon) is None:
                    report.fault(rel, where, "icon %s is not a PNG" % icon)
            except FileNotFoundError:
                report.fault(rel, where, "icon %s is missing" % icon)
        for lang in LANGUAGES:
            strings = g.get("localisations", {}).get(lang, {}).get("strings") or []
            if not strings or not strings[0]:
                report.fault(rel, where, "no title in %s" % lang)
            if lang not in g.get("supportedLanguages", []):
                report.fault(rel, where, "%s is not among its languages" % lang)
    this = games.get(game_id)
    if this is None:
        report.fault(rel, "game %s" % game_id, "this game has no entry")
        return
    shown = this.get("displayedGameIds") or []
    if not shown:
        report.fault(rel, "game %s" % game_id, "displayedGameIds is empty")
    for gid in shown:
        if gid not in games:
            report.fault(rel, "game %s" % game_id, "displays %s, which the catalogue lacks" % gid)
        elif gid == game_id:
            report.fault(rel, "game %s" % game_id, "displays itself")
