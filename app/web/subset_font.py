#!/usr/bin/env python3
"""Cuts a TrueType font down to the characters the game draws, for the web game's download:
subset_font.py CHARACTERS FONT OUT FAMILY.

CHARACTERS lists Unicode ranges (font_characters.txt). Outlines, hinting and the kerning table
that SDL2_ttf reads stay as they are, so the kept letters draw exactly as from the whole font; the
layout tables, which SDL2_ttf does not read, go. The licence (SIL OFL 1.1) lets a modified font
keep no Reserved Font Name, so the subset is named FAMILY; its copyright and licence stay."""
import logging
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def main(characters, source, out, family):
    logging.disable(logging.WARNING)  # fontTools' remarks on the font's old timestamps
    options = subset.Options()
    options.legacy_kern = True
    options.layout_features = []
    options.drop_tables += ["GSUB", "GPOS", "GDEF"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    with open(characters, encoding="utf-8") as listed:
        wanted = subset.parse_unicodes(",".join(line.split("#")[0] for line in listed))
    font = TTFont(source)
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=wanted)
    cutter.subset(font)

    table = font["name"]
    style = table.getDebugName(2)
    compact = family.replace(" ", "")
    # Family, unique id, full name and PostScript name; the typographic family and style go.
    names = {1: family, 3: f"{compact}-{style}", 4: f"{family} {style}", 6: f"{compact}-{style}"}
    for name_id in (*names, 16, 17):
        table.removeNames(nameID=name_id)
    for name_id, text in names.items():
        table.setName(text, name_id, 3, 1, 0x409)
        table.setName(text, name_id, 1, 0, 0)
    font["post"].formatType = 3.0  # no glyph names: SDL2_ttf finds glyphs by character
    font.save(out)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit("usage: subset_font.py CHARACTERS FONT OUT FAMILY")
    main(*sys.argv[1:])
