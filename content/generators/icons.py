"""Draws the pictures listed in icons/*.txt; the styles are those of kit/tiles.py.

A path with "{A..B}" stands for a numbered run, whose glyphs and colours are taken in turn from the row's lists.
"""
import re
import sys

from kit import tiles
from kit.sources import read_folder

INPUTS = ["icons/*.txt"]


def _paths(pattern):
    run = re.search(r"\{(\d+)\.\.(\d+)\}", pattern)
    if not run:
        return [pattern]
    return [pattern.replace(run[0], str(number).zfill(len(run[1]))) for number in range(int(run[1]), int(run[2]) + 1)]


def bake(out):
    drawn = {}
    for row in read_folder("icons"):
        glyphs, colours = row.glyph.split() or ["-"], row.colour.split() or [""]
        for index, path in enumerate(_paths(row.path)):
            if drawn.setdefault(path, row) is not row:
                print(f"warning: {row.where}: {path} is already given at {drawn[path].where}", file=sys.stderr)
                continue
            try:
                out.asset(f"{path}.svg",
                          tiles.draw(row.style, glyphs[index % len(glyphs)].strip("-"), colours[index % len(colours)]))
            except KeyError as error:
                raise ValueError(f"{row.where}: {error}") from None
