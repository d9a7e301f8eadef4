"""Clue pictures: a theme's emoji composed on a tinted background, 512 x 512 JPEG.

The first emoji of a theme is the large one in the middle; all the others ring it. Nothing in the
picture is text, so the answers are suggested, never spelled.
"""

import colorsys
import io
import math
import random
import zlib

from PIL import Image, ImageDraw, ImageFilter, ImageFont

from . import paths

SIZE = 512
MAX_BYTES = 80 * 1024

_font = None
_glyphs = {}


def _emoji_font():
    global _font
    if _font is None:
        _font = ImageFont.truetype(paths.EMOJI_FONT, paths.EMOJI_FONT_SIZE)
    return _font


def glyph(emoji):
    """The emoji drawn at the font's native size and cropped to its ink, or None when the font lacks it."""
    if emoji not in _glyphs:
        canvas = Image.new("RGBA", (180, 180), (0, 0, 0, 0))
        ImageDraw.Draw(canvas).text((10, 10), emoji, font=_emoji_font(), embedded_color=True)
        box = canvas.getbbox()
        _glyphs[emoji] = canvas.crop(box) if box else None
    return _glyphs[emoji]


def _rgb(h, s, v):
    r, g, b = colorsys.hsv_to_rgb((h % 360) / 360.0, s, v)
    return (int(r * 255 + 0.5), int(g * 255 + 0.5), int(b * 255 + 0.5))


def _background(key):
    hue = zlib.crc32(key.encode("utf-8")) % 360
    top = Image.new("RGB", (SIZE, SIZE), _rgb(hue, 0.22, 0.98))
    bottom = Image.new("RGB", (SIZE, SIZE), _rgb(hue + 18, 0.48, 0.86))
    mask = Image.linear_gradient("L").resize((SIZE, SIZE))
    img = Image.composite(bottom, top, mask)
    # A soft light behind the middle picture.
    glow = Image.new("L", (SIZE, SIZE), 0)
    ImageDraw.Draw(glow).ellipse((96, 96, SIZE - 96, SIZE - 96), fill=150)
    glow = glow.filter(ImageFilter.GaussianBlur(48))
    return Image.composite(Image.new("RGB", (SIZE, SIZE), (255, 255, 255)), img, glow).convert("RGBA")


def _stamp(canvas, emoji, cx, cy, size, angle):
    g = glyph(emoji)
    if g is None:
        raise ValueError("the emoji font has no picture for %r" % emoji)
    scale = size / float(max(g.size))
    g = g.resize((max(1, round(g.size[0] * scale)), max(1, round(g.size[1] * scale))), Image.LANCZOS)
    if angle:
        g = g.rotate(angle, resample=Image.BICUBIC, expand=True)
    x, y = int(cx - g.size[0] / 2), int(cy - g.size[1] / 2)
    shadow = Image.new("RGBA", g.size, (40, 30, 60, 0))
    shadow.putalpha(g.getchannel("A").point(lambda a: a * 90 // 255))
    # The blurred shadow is worked out on the part of the canvas it can reach (the blur spreads less
    # than the margin), clipped to the canvas as a canvas-sized layer would be.
    margin = 40
    box = (max(0, x + 5 - margin), max(0, y + 7 - margin),
           min(canvas.size[0], x + 5 + g.size[0] + margin), min(canvas.size[1], y + 7 + g.size[1] + margin))
    layer = Image.new("RGBA", (box[2] - box[0], box[3] - box[1]), (0, 0, 0, 0))
    layer.paste(shadow, (x + 5 - box[0], y + 7 - box[1]), shadow)
    layer = layer.filter(ImageFilter.GaussianBlur(5))
    canvas.alpha_composite(layer, (box[0], box[1]))
    canvas.alpha_composite(g, (x, y))


def render(key, emoji_text, seed):
    rng = random.Random(seed)
    emoji = emoji_text.split()
    canvas = _background(key)
    around = emoji[1:]
    if around:
        radius = 184
        small = 126 if len(around) <= 5 else 112 if len(around) <= 7 else 102 if len(around) == 8 else 94
        start = rng.uniform(0, 360)
        for i, e in enumerate(around):
            a = math.radians(start + 360.0 * i / len(around))
            _stamp(canvas, e, SIZE / 2 + radius * math.cos(a), SIZE / 2 + radius * math.sin(a), small,
                   rng.uniform(-14, 14))
    _stamp(canvas, emoji[0], SIZE / 2, SIZE / 2, 224 if around else 320, 0)
    rgb = canvas.convert("RGB")
    for quality in (88, 82, 76, 70, 60):
        out = io.BytesIO()
        rgb.save(out, "JPEG", quality=quality, optimize=True)
        data = out.getvalue()
        if len(data) < MAX_BYTES:
            return data
    raise ValueError("picture %s stays above %d bytes" % (key, MAX_BYTES))
