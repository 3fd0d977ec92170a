"""The places where fights happen and heroes pose: a plateau with props on it and a range of peaks behind."""

import math
import random
from dataclasses import dataclass, field
from functools import partial as tinted

from . import props as p
from .shapes import Mesh, box, darker, disc, glowing, join, lighter, mix, polygon


@dataclass
class Landscape:
    sky: tuple  # Zenith and horizon.
    grass: str
    floor: str  # Where the fighters stand.
    peaks: str
    tall: list  # Props along the far edge.
    low: list  # Props closer in.
    litter: list  # Small enough to walk over.
    light: str = "#fff4dd"
    ambient: str = "#8f97b8"
    snowline: str = None
    paved: bool = False
    wall: str = None
    posts: list = field(default_factory=list)  # Set in turn along the wall.
    motes: str = None  # The colour of what drifts in the air.
    rain: float = 0


def _of(prop, *colours):
    return [lambda rng, colour=colour: prop(rng, colour) for colour in colours]


LANDSCAPES = {
    "meadow": Landscape(("#5b9fe0", "#d8ecf5"), "#6aa84f", "#c2a871", "#7f88b8", [p.pine, p.tree, p.pine],
                        [p.bush, p.rock, p.fence, p.bush], [p.tuft, p.tuft, *_of(p.flower, "#f7ecd2", "#ffd24d")],
                        snowline="#f4f6ff"),
    "autumn": Landscape(("#e59a62", "#fbe6bd"), "#93963f", "#b98d58", "#a3768a",
                        _of(p.tree, "#d9772e", "#c2482f", "#e3ac38"), [p.mushroom, p.rock, *_of(p.bush, "#a8562c")],
                        [*_of(p.tuft, "#c9b04a"), *_of(p.pebble, "#d9772e")], motes="#ffb347"),
    "desert": Landscape(("#4fa3d1", "#fbe3b0"), "#ddb46c", "#c99858", "#c27c52",
                        [p.cactus, *_of(p.spire, "#bd7448"), p.palm],
                        [*_of(p.rock, "#b98158"), *_of(p.broken_column, "#e6cfa0")], _of(p.pebble, "#b98158")),
    "snow": Landscape(("#5577b8", "#dbe8f7"), "#d5e1f0", "#a3c0dc", "#7c8fbd",
                      [tinted(p.pine, leaves="#2c5d57", snow="#f4f8ff")],
                      [*_of(p.rock, "#93a3bd"), *_of(p.crystal, "#9fe3ff")], _of(p.pebble, "#f4f8ff"),
                      light="#f2f6ff", snowline="#ffffff", motes="#ffffff"),
    "marsh": Landscape(("#23354a", "#6f9a8c"), "#46664c", "#6b6a4e", "#34505a", [p.dead_tree, *_of(p.pine, "#24473f")],
                       [p.gravestone, p.gravestone, *_of(p.mushroom, "#7be0c3!")], _of(p.tuft, "#6f9a5c"),
                       light="#dff2e8", motes="#b8ff9a", rain=0.5),
    "ruins": Landscape(("#3b4a8a", "#eaa98a"), "#679a58", "#bdb8b0", "#77709f",
                       [p.column, p.tree, p.broken_column, p.pine], [p.broken_column, p.bush, p.rock],
                       [p.tuft, p.pebble], light="#ffeeda", paved=True),
    "coast": Landscape(("#3fa0e0", "#d5f3f5"), "#e6d29a", "#cdb57e", "#4f9a9a", [p.palm], [p.rock, p.barrel, p.bush],
                       [*_of(p.pebble, "#fff1e0"), p.tuft]),
    "moonwood": Landscape(("#141a3a", "#5a5aa0"), "#3a5a70", "#66739a", "#33356b", _of(p.tree, "#6a55b0", "#3f78a8"),
                          [*_of(p.mushroom, "#8fd8ff!", "#e59bff!"), *_of(p.rock, "#59618a")], _of(p.tuft, "#62a0b0"),
                          light="#dfe4ff", motes="#aee6ff"),
    "cavern": Landscape(("#0f1226", "#3a2f5c"), "#474060", "#6d6585", "#2a2545",
                        [p.spire, p.spire, *_of(p.crystal, "#b57bff")],
                        [p.crystal, *_of(p.rock, "#5a5068")], _of(p.pebble, "#7a7195"), light="#e6e0ff",
                        motes="#9fdcff"),
    "volcano": Landscape(("#2a1220", "#c2502a"), "#453638", "#6e5450", "#3a2028",
                         [*_of(p.spire, "#3a2c33"), p.dead_tree], [*_of(p.crystal, "#ff6a1f"), *_of(p.rock, "#4f3c40")],
                         _of(p.pebble, "#ff7a26!", "#2f2428"), light="#ffdcc0", ambient="#a88a92", snowline="#ff7a26!",
                         motes="#ff9a3c"),
    "arena": Landscape(("#4f8fd6", "#f5e6c4"), "#c9a86e", "#d9c7a0", "#8a8fb8", [], [p.barrel], [], paved=True,
                       wall="#c4ad88", posts=[p.banner, p.brazier, *_of(p.banner, "#b5382f"), p.brazier],
                       snowline="#f4f6ff"),
    "tower": Landscape(("#26304d", "#b08aa8"), "#666a88", "#8f93ad", "#565a8c", [], [], [], paved=True, wall="#767a99",
                       posts=[*_of(p.column, "#b4b6cc"), *_of(p.brazier, "#5fc8ff"), *_of(p.banner, "#5b3f9e")],
                       snowline="#d9d5f0", motes="#aee6ff"),
    "crypt": Landscape(("#0d101c", "#2a3247"), "#434a5a", "#6c7280", "#1f2638", [], [p.barrel, p.gravestone],
                       [p.pebble], paved=True, wall="#565d70", posts=[*_of(p.column, "#7d8496"), p.brazier],
                       light="#ffe6c8", motes="#ffb866"),
}

FAR_EDGE = 13
FIELD = (10.5, 5.6)  # Half the width and depth of the ground kept clear for the fight.


def _reach(x, z):
    """Below 1 inside the fighting ground."""
    return (abs(x / FIELD[0]) ** 3 + abs(z / FIELD[1]) ** 3) ** (1 / 3)


def _ground(land, rng, step=1.5):
    columns, rows = range(-22, 23), range(-9, round(FAR_EDGE / step) + 1)
    corners = {}
    for i in columns:
        for j in rows:
            x, z = (i + rng.uniform(-0.3, 0.3)) * step, (j + rng.uniform(-0.3, 0.3)) * step
            corners[i, j] = (x, -0.04 - (rng.uniform(0, 0.22) if _reach(x, z) > 1.3 else 0), z)
    mesh = join(polygon([corners[i, j], corners[i, j + 1], corners[i + 1, j + 1], corners[i + 1, j]], land.grass)
                for i in columns[:-1] for j in rows[:-1])

    def shade(face):
        x, _, z = face.centre
        worn = 0 if land.paved else min(1, max(0, (1.02 - _reach(x, z)) * 4))
        return darker(mix(land.grass, land.floor, worn), rng.uniform(0, 0.05))

    return mesh.paint(shade)


def _paving(land, rng, crest, size=1.6):
    stones = []
    for i in range(-8, 9):
        for j in range(-4, 5):
            x, z = (i + j % 2 / 2) * size, j * size
            if _reach(x, z) < rng.uniform(1.05, 1.2):
                stone = box(size - 0.07, 0.1, size - 0.07, darker(land.floor, rng.uniform(0, 0.1)), taper=0.96)
                stones.append(stone.move(x, -0.05, z))
    if crest:
        inlay = lighter(land.floor, 0.2)
        stones.append((disc(2.3, inlay, 24, hole=2.1) + disc(1.2, inlay, 4, hole=0.9).turn(y=45)).move(y=0.015))
    return join(stones)


def _scatter(land, rng, kinds, count, where, size, shadow=0):
    """Sets props on random spots that where(x, z) accepts, keeping those with a shadow apart."""
    placed, spots = [], []
    for _ in range(count * 30 if kinds else 0):
        x, z = rng.uniform(-27, 27), rng.uniform(-9, FAR_EDGE - 0.7)
        if len(spots) == count or not where(x, z) or any(math.hypot(x - a, z - b) < shadow * 2 for a, b in spots):
            continue
        spots.append((x, z))
        prop = rng.choice(kinds)(rng).turn(y=rng.uniform(-35, 35))
        if shadow:
            prop += disc(shadow, darker(land.grass, 0.2), 8).move(0.2, 0.03, 0.1)
        placed.append(prop.scale(rng.uniform(*size)).move(x, -0.05, z))
    return join(placed)


def _rampart(land, rng):
    parts = []
    for i in range(-7, 8):
        x, z, turn = i * 3.85, 10.5 - 0.13 * i * i, i * 3.8
        parts.append(p.masonry(rng, land.wall).turn(y=turn).move(x, -0.1, z))
        parts.append(land.posts[abs(i) % len(land.posts)](rng).turn(y=turn).move(x * 0.95, -0.05, z - 1.3))
    return join(parts)


def _range(land, rng, foot):
    """Two rows of peaks, their feet at the given height."""
    peaks = []
    for z, height, haze in ((52, 11, 0.45), (38, 10.5, 0.12)):
        for x in range(-56, 57, 11):
            cap = land.snowline if haze > 0.3 else None
            peak = p.mountain(rng, mix(land.peaks, land.sky[1], haze), cap).scale(height * rng.uniform(0.8, 1.12))
            # Far things are painted, not lit: the haze must not darken when the lights dim.
            peak = peak.paint(lambda face: glowing(darker(face.colour, 0.13 + 0.16 * face.normal[0])))
            peaks.append(peak.move(x + rng.uniform(-3, 3), foot(z), z))
    return join(peaks)


def battlefield(name):
    """Seen from above and in front, so the peaks stand far below the plateau to leave room for the sky."""
    land, rng = LANDSCAPES[name], random.Random(name)
    inside_wall = (lambda x, z: z < 8 - 0.009 * x * x) if land.wall else (lambda x, z: True)
    return join([
        _ground(land, rng),
        _paving(land, rng, crest=True) if land.paved else Mesh(),
        _rampart(land, rng) if land.wall else Mesh(),
        _scatter(land, rng, land.tall, 30, lambda x, z: z > 7.5 and abs(x) > 6 or z > 1 and abs(x) > 14, (0.8, 1.25),
                 0.95),
        _scatter(land, rng, land.low, 10 if land.wall else 30,
                 lambda x, z: 1.22 < _reach(x, z) < 2.1 and inside_wall(x, z), (0.7, 1.1), 0.6),
        _scatter(land, rng, land.litter, 150, lambda x, z: 0.9 < _reach(x, z) < 2, (0.8, 1.4)),
        _range(land, rng, lambda z: -2.5 - 0.28 * z),
    ])


def backdrop(name):
    """Seen from eye level by the windows that show a model."""
    land, rng = LANDSCAPES[name], random.Random(name)
    clouds = join(p.cloud(rng, mix(land.sky[1], land.sky[0], 0.35)).scale(rng.uniform(2, 3.2))
                  .move(x, rng.uniform(11, 20), 60) for x in range(-45, 46, 18))
    return join([
        _ground(land, rng),
        _paving(land, rng, crest=False) if land.paved else Mesh(),
        _rampart(land, rng) if land.wall else Mesh(),
        _scatter(land, rng, land.tall, 26, lambda x, z: z > 7 and abs(x) > 3, (0.8, 1.25), 0.95),
        _scatter(land, rng, land.low, 14, lambda x, z: 4 < z < 8 and 4 < abs(x) < 16, (0.7, 1.1), 0.6),
        _scatter(land, rng, land.litter, 80, lambda x, z: z > 0 and abs(x) < 14, (0.8, 1.2)),
        _range(land, rng, lambda z: -3),
        box(160, 4, 0.1, glowing(darker(land.peaks, 0.1))).move(0, -1.5, 45),
        clouds,
    ])
