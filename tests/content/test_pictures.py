#!/usr/bin/python3
"""A clue picture shows every emoji its theme lists."""

import os
import sys
import unittest

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(REPO, "tools"))

from contentlib import pictures, sourcecheck  # noqa: E402

RING = ["🍎", "🍉", "🐜", "🌳", "🧃", "🧀", "☀", "🌿", "🍯"]


class PictureShowsEveryEmoji(unittest.TestCase):
    def test_each_emoji_of_the_longest_theme_is_drawn(self):
        emoji = ["🧺"] + RING[:sourcecheck.MAX_EMOJI - 1]
        base = pictures.render("picnic", " ".join(emoji), "picture:8")
        for i in range(1, len(emoji)):
            changed = emoji[:i] + ["🐝"] + emoji[i + 1:]
            with self.subTest(place=i):
                self.assertNotEqual(pictures.render("picnic", " ".join(changed), "picture:8"), base)


if __name__ == "__main__":
    unittest.main()
