#!/usr/bin/env python3
"""Writes the characters the game's fonts must keep: every character of the texts and content
records, and a base set a translator can draw from without a rebuild of the font list (ASCII,
Latin-1 and Latin Extended-A, punctuation, arrows and boxes, kana, full-width forms, and the common
Chinese and Japanese characters: GB 2312 level 1 and JIS X 0208 level 1).

    font-characters.py RESOURCES_FOLDER OUTPUT_FILE
"""
import glob
import os
import sys

BASE_RANGES = [
    (0x0020, 0x007E), (0x00A0, 0x017F), (0x2000, 0x206F), (0x20A0, 0x20BF), (0x2190, 0x21FF),
    (0x2500, 0x257F), (0x25A0, 0x25FF), (0x3000, 0x30FF), (0xFF00, 0xFFEF),
]


def level_one(codec, lead_bytes):
    """The characters of a two-byte national set's first level, decoded through Python's codec."""
    found = set()
    for lead in lead_bytes:
        for trail in range(0xA1, 0xFF):
            try:
                found.add(bytes([lead, trail]).decode(codec))
            except UnicodeDecodeError:
                pass
    return found


def main():
    resources, output = sys.argv[1], sys.argv[2]
    used = set()
    files = glob.glob(os.path.join(resources, "Language", "*.csv"))
    files += glob.glob(os.path.join(resources, "Data", "**", "*.json"), recursive=True)
    for path in sorted(files):
        with open(path, encoding="utf-8") as text:
            used.update(text.read())
    keep = set(used)
    for low, high in BASE_RANGES:
        keep.update(chr(c) for c in range(low, high + 1))
    keep |= level_one("gb2312", range(0xB0, 0xD8))
    keep |= level_one("euc_jp", range(0xB0, 0xD0))
    keep = sorted(c for c in keep if c.isprintable())
    with open(output, "w", encoding="utf-8") as out:
        out.write("".join(keep))


if __name__ == "__main__":
    main()
