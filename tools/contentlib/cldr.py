"""Names and keywords of the emoji in each language, from Unicode's CLDR (Debian's unicode-cldr-core).

The tools use them to see what a picture shows in a language: the sticker album finds the catalogue
word that earns a sticker among its emoji's names. Without the package every lookup is empty.
"""

import os
import re

FOLDER = "/usr/share/unicode/cldr/common/annotations"
CODES = {"english": "en", "german": "de", "french": "fr", "spanish": "es", "italian": "it"}
_tables = {}


def _table(lang):
    if lang not in _tables:
        table = {}
        path = os.path.join(FOLDER, CODES[lang] + ".xml")
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                text = f.read()
            for m in re.finditer(r'<annotation cp="([^"]+)"( type="tts")?>([^<]*)</annotation>', text):
                key = m.group(1).replace("\ufe0f", "")
                names = [n.strip() for n in m.group(3).split("|") if n.strip()]
                entry = table.setdefault(key, [])
                # the spoken name first, then the keywords
                entry[0:0] = [n for n in names if m.group(2) and n not in entry]
                entry.extend(n for n in names if not m.group(2) and n not in entry)
        _tables[lang] = table
    return _tables[lang]


def names(emoji, lang):
    """The emoji's name and keywords in `lang`, the name first."""
    return list(_table(lang).get(emoji.replace("\ufe0f", ""), []))
