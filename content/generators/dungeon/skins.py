"""The looks of the dungeons: floors, walls, buildings, the land far below, and the light."""

import random
from typing import Callable, NamedTuple

from kit.lowpoly import props
from kit.lowpoly.gltf import glb
from kit.lowpoly.markup import fading, node, particles, tag
from kit.lowpoly.shapes import box, cylinder, darker, disc, glowing, join, lighter, mix, polygon

from .fixtures import fire

FLOOR_VARIANTS = 6
DEPTH = 4.2  # From the floor down to the land.
LAND_TILE, LAND_TILES = 20, 7
# The sides on which a wall ends: the bit of the shape's number, and the turn that takes +z there.
SIDES = {2: 270, 4: 0, 8: 90, 16: 180}
STRAIGHT = (2 + 8, 4 + 16)


class Skin(NamedTuple):
    floor: str
    path: str
    wall: str
    cap: str
    moss: str
    flame: str
    land: str
    haze: str
    light: str
    shade: str
    motes: str
    battles: str
    scenery: list[Callable]
    buildings: list[Callable]


SKINS = {
    1: Skin(floor="#9a9bb0", path="#b3a48c", wall="#666a96", cap="#586098", moss="#5f9c94", flame="#ff9a2e",
            land="#262c4c", haze="#12162b", light="#fff0d8", shade="#7d84b8", motes="#8fd8ff",
            battles="pvebattle01 pvebattle02",
            scenery=[lambda r: props.spire(r, "#3a4068").scale(0.9), lambda r: props.rock(r, "#363c60").scale(1.6),
                     lambda r: props.rock(r, "#2f3556"), lambda r: props.crystal(r, "#4fb8f0").scale(0.8),
                     lambda r: props.spire(r, "#323860").scale(0.6)],
            buildings=[lambda r: props.broken_column(r, "#a9acc6"), lambda r: props.crystal(r, "#6fd6ff"),
                       lambda r: props.gravestone(r, "#a9acc6").scale(1.4)]),
    2: Skin(floor="#b9ab86", path="#d8c9a0", wall="#94866a", cap="#7fa85a", moss="#6fa84e", flame="#7dffb0",
            land="#2f5a44", haze="#1c3a38", light="#fff6dc", shade="#86a0a8", motes="#e6ff9a",
            battles="pve005 pve006 pve008",
            scenery=[lambda r: props.pine(r, "#2c6448"), lambda r: props.tree(r, "#3d7d45"),
                     lambda r: props.bush(r, "#38744a").scale(1.6), lambda r: props.rock(r, "#5c7068").scale(1.3),
                     lambda r: props.mushroom(r, "#c9584b").scale(1.4)],
            buildings=[lambda r: props.broken_column(r, "#d8cfb4"), lambda r: props.tree(r, "#5aa84c").scale(0.65),
                       lambda r: props.pine(r, "#4f9a55").scale(0.65)]),
}


def _shaded(colour, rng, amount=0.09):
    return (lighter if rng.random() < 0.5 else darker)(colour, rng.uniform(0, amount))


def _visible(mesh):
    """Leaves out what faces the ground."""
    return mesh.keep(lambda face: face.normal[1] > -0.5)


def _paving(rng, colour, stones, size=2):
    """Stones, each (x, z, width, depth), in a bed of mortar."""
    bed = box(size, 0.5, size, darker(colour, 0.5)).move(y=-0.32)
    return _visible(bed + join(box(w - 0.05, 0.08, d - 0.05, _shaded(colour, rng), taper=0.94).move(x, -0.04, z)
                               for x, z, w, d in stones))


def floor(skin, rng, variant):
    quarters = [(x, z, 1, 1) for x in (-0.5, 0.5) for z in (-0.5, 0.5)]
    patterns = [quarters, [(-0.5, 0, 1, 2)] + quarters[2:], [(0, 0.5, 2, 1)] + quarters[::2]]
    mesh = _paving(rng, skin.floor, patterns[variant % 3])
    if variant == 3:
        mesh += join(props.tuft(rng, skin.moss).move(x, 0, z) for x, z in ((0.75, 0.05), (0.55, -0.1), (-0.1, -0.8)))
    if variant == 4:
        mesh += props.pebble(rng, darker(skin.floor, 0.15)).move(-0.6, 0, 0.65)
    if variant == 5:
        mesh += disc(0.42, mix(skin.floor, skin.moss, 0.55), 7).rough(0.08, rng).scale(1, 0, 1).move(0.45, 0.012, 0.4)
    return mesh


def path(skin, rng):
    inlay = disc(0.62, darker(skin.path, 0.16), 4, hole=0.44).turn(y=45).move(y=0.012)
    return _paving(rng, skin.path, [(0, 0, 2, 2)]) + inlay


def dais(skin, rng):
    stones = [(x, z, 2, 2) for x in (-2, 0, 2) for z in (-2, 0, 2)]
    rings = disc(2.7, glowing("#ffb070"), 24, hole=2.56) + disc(2.5, darker(skin.path, 0.4), 4, hole=2.3)
    return _paving(rng, skin.path, stones, size=6) + rings.move(y=0.015)


def _facing(skin, rng, height):
    """The stones of a wall's +z side, from a little below the floor."""
    stones, y, course = [], height - 0.2, 0
    while y > -1.2:
        for x, width in ([(-0.5, 1), (0.5, 1)], [(-0.72, 0.56), (0, 0.88), (0.72, 0.56)])[course % 2]:
            colour = darker(_shaded(skin.wall, rng, 0.12), max(0, -y * 0.25))
            stones.append(box(width - 0.07, 0.48, 0.2, colour).move(x, y - 0.27, 0.88 + rng.uniform(0, 0.04)))
        y, course = y - 0.55, course + 1
    return join(stones).keep(lambda face: face.normal[2] > -0.5)


def wall(skin, rng, shape, height):
    core = box(1.86, height + DEPTH, 1.86, darker(skin.wall, 0.5)).move(y=(height - DEPTH) / 2 - 0.1)
    faces = join(_facing(skin, rng, height).turn(y=turn)
                 for side, turn in SIDES.items() if shape & side or side in (4, 8))
    cap = join(box(0.98, 0.22, 0.98, _shaded(skin.cap, rng), taper=0.92).move(x, height - 0.1 + rng.uniform(0, 0.05), z)
               for x in (-0.5, 0.5) for z in (-0.5, 0.5))
    return _visible(core + faces + cap)


def _is_corner(shape):
    return shape not in STRAIGHT and bin(shape).count("1") in (2, 4)


def land(skin, rng):
    half = LAND_TILE / 2
    ground = polygon([(-half, 0, -half), (-half, 0, half), (half, 0, half), (half, 0, -half)], skin.land)
    spots = [(x + rng.uniform(-1.3, 1.3), z + rng.uniform(-1.3, 1.3)) for x in range(-8, 9, 4) for z in range(-8, 9, 4)]
    return _visible(ground + join(rng.choice(skin.scenery)(rng).turn(y=rng.uniform(0, 360)).move(x, 0, z)
                                  for x, z in spots))


class _Writer:
    """Writes one skin's models and templates, and collects the entries of its lists."""

    def __init__(self, out, number):
        self.out, self.folder, self.lists = out, f"dungeon/skin{number}", {}

    def model(self, name, mesh):
        self.out.asset(f"models/{self.folder}/{name}.glb", glb(mesh))
        return tag("MeshRenderer", model=f"models/{self.folder}/{name}")

    def template(self, name, *parts, **attributes):
        self.out.asset(f"{self.folder}/{name}.xml", node(name, *parts, **attributes))
        return f"{self.folder}/{name}"

    def block(self, kind, index, mesh, *parts):
        name = f"{kind}{index}"
        self.lists.setdefault(kind, {})[index] = self.template(name, node("block", self.model(name, mesh)), *parts)


def _blocks(writer, skin, rng):
    sinks = tag("BlockFallAndBackAnim")
    for variant in range(FLOOR_VARIANTS):
        writer.block("floor", variant, floor(skin, rng, variant), sinks)
    for variant in range(2):
        writer.block("special-floor", variant, path(skin, rng), sinks)
    for shape in range(0, 31, 2):
        high, low = wall(skin, rng, shape, 2), wall(skin, rng, shape, 0.55)
        if _is_corner(shape):
            high += cylinder(0.3, 0.4, props.IRON, 6, top=0.55).move(y=2) + props.flame(1, skin.flame).move(y=2.35)
            low += box(1.1, 0.4, 1.1, lighter(skin.wall, 0.2), taper=0.75).move(y=0.75)
        writer.block("high-wall", shape, high, _is_corner(shape) and fire(skin.flame, 2.7))
        writer.block("low-wall", shape, low)
    for index, building in enumerate(skin.buildings):
        writer.block("random-build", index, floor(skin, rng, 0) + building(rng))
    writer.block("open-build", 0, dais(skin, rng))
    writer.block("closed-build", 0, floor(skin, rng, 0) + props.brazier(rng, skin.flame), fire(skin.flame, 1.7))


def _land(writer, skin, rng):
    tile, middle = writer.model("land", land(skin, rng)), LAND_TILES // 2
    tiles = [node("tile", tile, position=((i - middle) * LAND_TILE, 0, (j - middle) * LAND_TILE),
                  rotation=(0, 90 * rng.randrange(4), 0)) for i in range(LAND_TILES) for j in range(LAND_TILES)]
    motes = particles("glow", fading(skin.motes), 0.3, 7, count=220, loop=True, area=(34, 2, 34), at=(-8, 0, -8),
                      velocity=(0.2, 0.3, 0), vary=0.4, glow=0.6)
    return node("land", *tiles, position=(0, -DEPTH, 0)), node("motes", motes)


def bake(out, fixtures):
    """fixtures: the lists that all skins share, as {list: {index: template}}."""
    out.asset("dungeon/ground.xml", node("ground", tag("BoxCollider", center=(0, -0.5, 0), size=(104, 1, 104))))
    for number, skin in SKINS.items():
        rng, writer = random.Random(number), _Writer(out, number)
        _blocks(writer, skin, rng)
        light = writer.template("light", tag("Light", color=skin.light, shade=skin.shade, **{"except": "UI3DTOON"}),
                                rotation=(55, 205, 0))
        entries = [tag("entry", list=kind, index=index, template=template)
                   for kind, templates in (writer.lists | fixtures).items() for index, template in templates.items()]
        out.asset(f"sceneskin/skin ({number}).xml",
                  node("skin", *_land(writer, skin, rng),
                       tag("Environment", zenith=skin.haze, horizon=skin.haze, fog=(29, 52)),
                       tag("SceneSkin", *entries, light=light, ground="dungeon/ground", danger="#ff8a80",
                           battle_scenes=skin.battles)))
