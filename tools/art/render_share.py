#!/usr/bin/python3
"""Renders the default share pictures, one per language, that a post about a puzzle carries when the
puzzle's own picture can't be had: the game's tile logo on its cream background with the completion
popup's heading taken from the language's string table, written to
assets/StreamingAssets/SocialShareDefault<Language>.jpg (1200 x 630).

The card is made as SVG from assets/art/logo.svg, rendered with rsvg-convert and saved as a baseline
JPEG by Pillow with fixed settings, so a render is byte for byte the same on every run.

    tools/art/render_share.py           write the five pictures
    tools/art/render_share.py --check   render in memory and compare with the committed ones
"""

import argparse
import io
import json
import os
import re
import subprocess
import sys
from xml.sax.saxutils import escape

from PIL import Image, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LOGO = os.path.join(ROOT, "assets", "art", "logo.svg")
OUT = os.path.join(ROOT, "assets", "StreamingAssets")
WIDTH, HEIGHT = 1200, 630
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
# The line sits on a pill this wide, inside a margin; longer lines get a smaller size.
PILL_WIDTH, LINE_WIDTH, LINE_SIZE = 1040, 960, 40

STRINGS = os.path.join(ROOT, "assets", "Resources", "StringTable")
LANGUAGES = ["English", "German", "French", "Spanish", "Italian"]
# The card's line is the completion popup's heading, in the card's language.
LINE_ID = "puzzle_completed"


def line_for(language):
    """The text of LINE_ID in the language's string table."""
    with open(os.path.join(STRINGS, language.lower() + ".json"), encoding="utf-8") as f:
        table = json.load(f)
    texts = dict(zip(table["ids"], table["strings"]))
    if LINE_ID not in texts:
        sys.exit(f"the {language} string table has no {LINE_ID!r}")
    return texts[LINE_ID]

# The background's squares, as the screens have them, scattered at fixed places.
SQUARES = [(70, 60, 54, -10), (1040, 90, 70, 12), (150, 470, 40, 8), (980, 470, 48, -6),
           (560, 40, 30, 15), (1110, 330, 34, -14), (40, 300, 30, 20), (820, 560, 26, 5)]


def line_size(line):
    """The largest size up to LINE_SIZE at which the line fits the pill, as the font measures it."""
    size = LINE_SIZE
    while size > 20 and ImageFont.truetype(FONT, size).getlength(line) > LINE_WIDTH:
        size -= 1
    return size


def card_svg(line):
    logo = open(LOGO, encoding="utf-8").read()
    logo = re.sub(r"<!--.*?-->", "", logo, flags=re.S)
    logo_w = 900
    logo_h = round(logo_w * 220 / 780)
    logo = logo.replace('width="780" height="220"',
                        f'x="{(WIDTH - logo_w) // 2}" y="150" width="{logo_w}" height="{logo_h}"', 1)
    squares = "".join(
        f'<rect x="{x}" y="{y}" width="{s}" height="{s}" rx="{s // 4}" fill="#F6D7B3" opacity="0.6" '
        f'transform="rotate({r} {x + s / 2} {y + s / 2})"/>' for x, y, s, r in SQUARES)
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}">
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#FFF7EC"/>
      <stop offset="1" stop-color="#FDE6CC"/>
    </linearGradient>
  </defs>
  <rect width="{WIDTH}" height="{HEIGHT}" fill="url(#sky)"/>
  {squares}
  {logo}
  <rect x="{(WIDTH - PILL_WIDTH) // 2}" y="440" width="{PILL_WIDTH}" height="92" rx="46" fill="#E46C1A"/>
  <text x="{WIDTH // 2}" y="500" font-family="DejaVu Sans" font-weight="bold" font-size="{line_size(line)}" fill="#FFFFFF"
        text-anchor="middle">{escape(line)}</text>
</svg>"""


def render(language):
    png = subprocess.run(["rsvg-convert", "--format", "png"], input=card_svg(line_for(language)).encode("utf-8"),
                         capture_output=True, check=True).stdout
    image = Image.open(io.BytesIO(png)).convert("RGB")
    out = io.BytesIO()
    image.save(out, "JPEG", quality=88, optimize=False, progressive=False, subsampling="4:2:0")
    return out.getvalue()


def name(language):
    return f"SocialShareDefault{language}.jpg"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    if args.check:
        stale = [name(l) for l in LANGUAGES
                 if not os.path.exists(os.path.join(OUT, name(l)))
                 or open(os.path.join(OUT, name(l)), "rb").read() != render(l)]
        if stale:
            sys.exit("share pictures differ from what tools/art/render_share.py makes: " + ", ".join(stale))
        print("share pictures match their sources")
        return
    for language in LANGUAGES:
        with open(os.path.join(OUT, name(language)), "wb") as f:
            f.write(render(language))
        print("wrote", name(language))


if __name__ == "__main__":
    main()
