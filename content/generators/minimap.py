"""Draws the floor and fog tiles of the dungeon maps, "minimap/floorN" and "minimap/fogN".

N adds up the sides that a wall, or explored ground, touches.
"""

INPUTS = []

# As strips (x, y, width, height) of a tile of 32.
SIDES = {2: (0, 0, 5, 32), 4: (0, 0, 32, 5), 8: (27, 0, 5, 32), 16: (0, 27, 32, 5)}


def tile(ground, edge, sides):
    strips = [(0, 0, 32, 32, ground)] + [(*strip, edge) for bit, strip in SIDES.items() if sides & bit]
    body = "".join('<rect x="{}" y="{}" width="{}" height="{}" fill="{}"/>'.format(*strip) for strip in strips)
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">{body}</svg>'


def bake(out):
    for sides in range(0, 32, 2):
        out.asset(f"minimap/floor{sides}.svg", tile("#8FA3CF", "#FFF3D0", sides))
        if sides:
            out.asset(f"minimap/fog{sides}.svg", tile("#1E2640", "#323E66", sides))
    # Green enough to read as health, and light enough to take the tints of low health.
    out.asset("minimap/hp.svg", tile("#C8F59A", "", 0))
