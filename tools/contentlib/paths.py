"""Where every piece of content lives in the repository, and the names the game looks up."""

import os

TOOLS_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REPO_DIR = os.path.dirname(TOOLS_DIR)
CONTENT_DIR = os.path.join(TOOLS_DIR, "content")

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
# The colour emoji font is a bitmap font: it only renders at its native strike.
EMOJI_FONT_SIZE = 109

# Resource paths below assets/Resources, by data-asset type name.
CLASSIC = "PuzzlesAsset/{lang}.json"
BONUS = "PuzzlesAsset/Bonus/{lang}.json"
MAP = "MapAsset/english.json"
SHARDPLAY = "SHPuzzlesAsset/Shardplay/{lang}.json"
BONUS_TABLE = "BonusPuzzleInfoCollectionAsset/all.json"
ECONOMY = "TextAsset/Economy.json"
WOTD = "WOTDAsset/{lang}.json"
STICKERS = "StickerCollectionAsset/{lang}.json"
STRINGS = "StringTable/{lang}.json"

PICTURES = "StreamingAssets/PuzzleImages"
STICKER_PICTURES = "StreamingAssets/Stickers"
AUDIO = "Audio"

# Every effect the game plays by name, plus the one looping music clip.
SFX_CLIPS = [
    "ButtonBack", "ButtonForward", "ClueImageZoomIn", "ClueImageZoomOut",
    "CoinRewardLong", "CoinRewardShort", "DailyRewardFanfare", "DailyRewardPop",
    "DailyRewardSwell", "DailyRewardSwellShort", "DailyRewardThud", "DoubleReward",
    "FoundStickerAward", "FoundStickerPop", "HintAdd", "HintBin",
    "MapAllStdPuzzlesCompleted", "MapAllStdPuzzlesPlayable", "MapBossPuzzleCompleted",
    "MapBossPuzzlePlayable", "MapChapterNumber", "MapProgressBar", "MapStdPuzzleCompleted",
    "MapWordCompleteJingle", "NotEnoughCurrency", "PuzzleCompleteJingle",
    "PuzzleCompletedPopup1", "PuzzleCompletedPopup2", "PuzzleCompletedPopup3",
    "PuzzleCompletedPopup4", "PuzzleIncorrectWord", "PuzzleKeyboard",
    "PuzzleWordCompleteJingle", "PuzzleWordSelect", "TokenRewardLong", "TokenRewardShort",
]
MUSIC_CLIP = "BackgroundMusic"


def resource(rel, lang="english"):
    return os.path.join("assets", "Resources", rel.format(lang=lang))


def picture(number):
    # At least three digits: 7 is 007.jpg, 1168 is 1168.jpg.
    return os.path.join("assets", PICTURES, "{0:03d}.jpg".format(number))


def sticker_picture(sprite):
    return os.path.join("assets", STICKER_PICTURES, sprite + ".png")


def load_source(name, content_dir=CONTENT_DIR):
    """A hand-written source under tools/content/ beside the themes."""
    import json
    with open(os.path.join(content_dir, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def clip(name):
    return os.path.join("assets", AUDIO, name + ".wav")

