"""What the map lays over a level: the route, the selected block, monsters' badges and shadows, and their remains."""

import random

from kit.lowpoly.gltf import glb
from kit.lowpoly.markup import node, particles, tag
from kit.lowpoly.props import BONE
from kit.lowpoly.shapes import ball, box, disc, join

BADGES = {"enemykey": ("key", "#ffd25e"), "enemyelite": ("horned-skull", "#ff9d5a"),
          "enemyrare": ("cut-diamond", "#8fe6ff"), "enemyboss": ("crowned-skull", "#ff6a6a"),
          "tip001": ("round-star", "#ffffff")}


def _flat(picture, size, colour, height):
    return node("picture", tag("WorldImage", picture=picture, size=size, color=colour), position=(0, height, 0),
                rotation=(90, 0, 0))


def _badge(glyph, colour):
    return [node("face", tag("Billboard3DTxt"),
                 node("back", tag("WorldImage", picture="fx/pictures/blob", size=1.5, color="#101220e0", order=1)),
                 node("glyph", tag("WorldImage", picture=f"glyph/{glyph}", size=0.8, color=colour, order=2)),
                 position=(0, 0.3, 0))]


def _bones(rng):
    bone = box(0.55, 0.07, 0.08, BONE) + box(0.1, 0.1, 0.18, BONE).move(0.28).pair()
    skull = ball(0.2, BONE, 6, 4) + ball(0.055, "#14101f", 4, 2).move(0.08, 0.03, 0.16).pair()
    return skull.turn(y=45).move(rng.uniform(-0.5, 0.5), 0.1, -0.4) + join(
        bone.turn(y=rng.uniform(0, 180)).move(rng.uniform(-0.5, 0.5), 0, rng.uniform(-0.1, 0.6)) for _ in range(3))


def bake(out):
    out.asset("models/dungeon/selection.glb", glb(disc(1.35, "#ffffff!", 4, hole=1.15)))
    templates = {name: _badge(*look) for name, look in BADGES.items()} | {
        "shadow": [_flat("fx/pictures/blob", 1.5, "#10122080", -0.17)],
        "patharrow": [_flat("fx/pictures/chevron", 1, "#7dffb0", 0.03)],
        "pathtarget": [particles("ring", ["#7dffb0", "#7dffb0", "#7dffb000"], (0.9, 2), 0.8, count=2, loop=True,
                                 facing="ground", at=(-0.15, -0.42, -0.15))],
        "help_pathenable": [tag("MeshRenderer", model="models/dungeon/selection", color="#7dffb0")],
        "help_pathunable": [tag("MeshRenderer", model="models/dungeon/selection", color="#ff5a4a")],
        "underflooreffect0": [particles("glow", ["#b8c8e000", "#b8c8e040", "#b8c8e000"], (13, 18), 14, count=60,
                                        loop=True,
                                        area=(34, 0.4, 34), at=(-8, -1.8, -8), velocity=(0.3, 0, -0.2), facing="ground",
                                        spin=4, vary=0.3)],
    }
    for name, parts in templates.items():
        out.asset(f"prefabs/scene/{name}.xml", node(name, *parts))
    for number in (1, 2, 3):
        out.asset(f"models/dungeon/bones{number}.glb", glb(_bones(random.Random(number))))
        out.asset(f"prefabs/common/monsterblockdead{number}.xml",
                  node("decal", _flat("fx/pictures/blob", 1.8, "#20101860", -0.02),
                       tag("MeshRenderer", model=f"models/dungeon/bones{number}")))
