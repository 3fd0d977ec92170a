"""The dungeons: the layouts of levels/, the skins they are built from, and the markers on the map."""

from . import fixtures, layouts, markers, skins

INPUTS = ["kit/lowpoly/*.py", "levels/*.txt"]


def bake(out):
    layouts.bake(out)
    skins.bake(out, fixtures.bake(out))
    markers.bake(out)
