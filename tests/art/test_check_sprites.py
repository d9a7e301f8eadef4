#!/usr/bin/python3
"""Shows that the sprite check catches each way the manifest and the PNG files can disagree."""

import json
import os
import sys
import tempfile
import unittest

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_sprites  # noqa: E402


def write_set(folder, manifest, pngs):
    with open(os.path.join(folder, "sprites.json"), "w", encoding="utf-8") as f:
        json.dump(manifest, f)
    for name, (size, mode) in pngs.items():
        img = Image.new(mode, size)
        if name == "panel":
            # A rounded-looking panel: darker frame in the borders, flat middle.
            img.paste((200, 100, 50, 255)[: len(mode)], (0, 0) + size)
            img.paste((250, 240, 230, 255)[: len(mode)], (10, 8, size[0] - 10, size[1] - 8))
        img.save(os.path.join(folder, name + ".png"))


def good():
    manifest = {
        "referenceResolution": [1080, 1920],
        "pixelsPerUnit": 1,
        "sprites": {
            "panel": {"size": [40, 30], "border": [10, 8, 10, 8]},
            "dot_0": {"size": [8, 8], "border": [0, 0, 0, 0]},
        },
        "animations": {"dot": {"frames": ["dot_0"]}},
    }
    pngs = {"panel": ((40, 30), "RGBA"), "dot_0": ((8, 8), "RGBA")}
    return manifest, pngs


class CheckSpritesTest(unittest.TestCase):
    def run_case(self, change):
        manifest, pngs = good()
        change(manifest, pngs)
        with tempfile.TemporaryDirectory() as folder:
            write_set(folder, manifest, pngs)
            return check_sprites.problems(folder)

    def test_a_matching_set_passes(self):
        self.assertEqual(self.run_case(lambda m, p: None), [])

    def test_each_mismatch_is_reported(self):
        sprites = lambda m: m["sprites"]  # noqa: E731
        cases = [
            ("missing", lambda m, p: p.pop("panel"), "panel.png is missing"),
            ("unlisted", lambda m, p: p.update(extra=((4, 4), "RGBA")), "extra.png: not listed"),
            ("wrong size", lambda m, p: p.update(panel=((41, 30), "RGBA")), "PNG is 41x30"),
            ("no alpha", lambda m, p: p.update(panel=((40, 30), "RGB")), "expected RGBA"),
            ("border too wide", lambda m, p: sprites(m)["panel"].update(border=[20, 8, 21, 8]), "does not fit"),
            ("border too tall", lambda m, p: sprites(m)["panel"].update(border=[10, 15, 10, 16]), "does not fit"),
            ("negative border", lambda m, p: sprites(m)["panel"].update(border=[-1, 8, 10, 8]), "border must be"),
            ("three borders", lambda m, p: sprites(m)["panel"].update(border=[1, 2, 3]), "border must be"),
            ("bad size", lambda m, p: sprites(m)["panel"].update(size=[0, 30]), "size must be"),
            ("bad frame", lambda m, p: m["animations"]["dot"].update(frames=["dot_1"]), "dot_1 is not a sprite"),
            ("border too narrow", lambda m, p: sprites(m)["panel"].update(border=[4, 8, 10, 8]), "column 10 differs"),
            ("border too low", lambda m, p: sprites(m)["panel"].update(border=[10, 8, 10, 3]), "row 8 differs"),
            ("bad name", lambda m, p: sprites(m).update({"Big Panel": sprites(m)["panel"]}), "Big Panel: name"),
        ]
        for what, change, expected in cases:
            with self.subTest(what):
                found = self.run_case(change)
                self.assertTrue(any(expected in f for f in found), f"{what}: {found}")


if __name__ == "__main__":
    unittest.main()
