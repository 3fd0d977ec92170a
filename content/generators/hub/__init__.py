"""Draws the world hub: its landscape, its buildings and the piles of idle rewards, as "hub/NAME"."""
from . import buildings, landscape

INPUTS = []


def bake(out):
    out.asset("hub/land.svg", landscape.picture())
    for name, picture in buildings.pictures().items():
        out.asset(f"hub/{name}.svg", picture)
