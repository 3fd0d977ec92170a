"""Lists every glyph in one file, from which the engine serves the sprites "glyph/NAME"."""
from kit.glyphs import glyphs

INPUTS = []


def bake(out):
    out.asset("glyphs.tsv", "".join(f"{name}\t{body}\n" for name, body in glyphs().items()))
