"""What stands on the blocks of every skin: chests, doors, traps, pads, plants and people. Each faces +z."""

import random

from kit.lowpoly import props
from kit.lowpoly.gltf import Bone, Clip, Track, glb
from kit.lowpoly.markup import fading, node, particles, tag
from kit.lowpoly.props import BONE, GOLD, IRON, WOOD
from kit.lowpoly.shapes import (ball, box, cone, cylinder, darker, disc, dome, gem, glowing, hoop, join, lathe, lighter,
                                plate, slab, tube)

STONE, PLANK, SKIN = "#a5a6b8", "#a8763f", "#f0c49a"
STILL, WHOLE, GONE = (0, 0, 0), (1, 1, 1), (0.01, 0.01, 0.01)
OUTLINE = 0.025


def fire(colour, height):
    return node("fire", particles("glow", [colour + "50", colour + "78", colour + "50"], (2.4, 2.8, 2.4), 0.9,
                                  loop=True, glow=1),
                particles("glow", [colour, colour + "00"], (0.22, 0.08), 1, count=3, loop=True, ring=0.15,
                          velocity=(0, 1.3, 0), vary=0.4, glow=0.7), position=(0, height, 0))


def sparkle(colour, height=0.6):
    return node("idleeffect", particles("spark", fading(colour), 0.35, 1.4, count=4, loop=True, ring=0.6,
                                        at=(0, height, 0), velocity=(0, 0.7, 0), vary=0.3, glow=0.5))


def sigil(colour, size=1.9):
    return particles("sigil", [colour], size, 8, loop=True, facing="ground", spin=45, at=(0, 0.16, 0), glow=0.5)


def label(text, height):
    return node("label", tag("WorldText", text=text, height=0.42, color="#ffe9a8"), position=(0, height, 0))


class _Writer:
    def __init__(self, out):
        self.out = out

    def still(self, name, mesh, *parts, outline=OUTLINE):
        """The template of something that does not move."""
        self.out.asset(f"models/dungeon/{name}.glb", glb(mesh))
        return self._template(name, node("mesh", self._renderer(name, outline)), *parts)

    def moving(self, name, mesh, joints, openings, *parts, idle=None):
        """joints: {bone: its place}. The first opening's last pose is also how it looks ever after."""
        bones = [Bone("Root", "", STILL)] + [Bone(bone, "Root", at) for bone, at in joints.items()]
        clips = list(openings) + ([idle] if idle else [])
        if openings:
            clips.append(Clip("opened", 0.1, [t._replace(keys=t.keys[-1:] * 2) for t in openings[0].tracks]))
        self.out.asset(f"models/dungeon/{name}.glb", glb(mesh.on("Root"), bones, clips))
        animator = tag("Animator", idle and tag("state", trigger="IDLE", clip="idle", loop=True), start=idle and "idle")
        return self._template(name, node("anim", self._renderer(name, OUTLINE), animator), *parts)

    def _renderer(self, name, outline):
        return tag("MeshRenderer", model=f"models/dungeon/{name}", outline=outline or None)

    def _template(self, name, *parts):
        self.out.asset(f"dungeon/{name}.xml", node(name, *parts, tag("BlockClearEffect")))
        return f"dungeon/{name}"


def opening(seconds, *tracks, name="open"):
    return [Clip(name, seconds, list(tracks))]


def chest(writer, name, wood, metal, size):
    bands = box(0.14, 0.62, 0.9, metal).move(0.42, 0.3).pair()
    body = box(1.25, 0.6, 0.85, wood).move(y=0.3) + bands + box(1.05, 0.02, 0.65, darker(wood, 0.7)).move(y=0.6)
    arch = [(-0.44, 0), (0.44, 0), (0.36, 0.24), (0.15, 0.36), (-0.15, 0.36), (-0.36, 0.24)]
    lid = (slab(arch, 1.27, lighter(wood, 0.08)).turn(y=90) +
           slab(arch, 0.14, metal).scale(1.06, 1.08, 1).turn(y=90).move(0.42).pair() +
           box(0.2, 0.26, 0.08, GOLD).move(0, 0, 0.46)).move(y=0.61)
    swing = Track("Lid", "rotation", [STILL, (-80, 0, 0), (-120, 0, 0), (-108, 0, 0)])
    return writer.moving(name, (body + lid.on("Lid")).scale(size), {"Lid": (0, 0.61 * size, -0.43 * size)},
                         opening(0.45, swing), sparkle("#ffe98a"))


def breakable(writer, name, whole, colour, rng):
    shards = join(box(0.5, 0.09, 0.2, darker(colour, rng.uniform(0, 0.3))).turn(z=rng.uniform(-25, 25))
                  .turn(y=rng.uniform(0, 180)).move(rng.uniform(-0.55, 0.55), 0.1, rng.uniform(-0.55, 0.55))
                  for _ in range(9)) + whole.keep(lambda face: face.centre[1] < 0.15)
    stump = cylinder(0.42, 0.3, darker(colour, 0.2), 7).rough(0.08, rng)
    clips = [clip for title, spin in (("open", 0), ("open2", 70), ("open3", -70)) for clip in opening(
        0.4, Track("Whole", "scale", [WHOLE, (1.2, 0.8, 1.2), GONE, GONE, GONE]),
        Track("Shards", "translation", [STILL, (0, 0.9, 0), (0, 1.7, 0), (0, 1.3, 0), (0, 0.5, 0)]),
        Track("Shards", "rotation", [(0, spin, 0), STILL]), name=title)]
    # The shards wait inside the floor.
    return writer.moving(name, whole.on("Whole") + (shards + stump).move(y=-0.5).on("Shards"),
                         {"Whole": STILL, "Shards": STILL}, clips, tag("audioCfg", audio="breakthing2"))


def crate():
    posts = box(0.16, 1.04, 0.16, WOOD).move(0.47, 0.52, 0.47).around(4)
    rails = join(box(1, 0.14, 0.1, WOOD).move(0, y, 0.5).around(4) for y in (0.08, 0.97))
    return box(1, 1, 1, PLANK).move(y=0.5) + posts + rails


def urn():
    return lathe([(0.3, 0), (0.58, 0.5), (0.5, 0.85), (0.24, 1.05), (0.34, 1.25)], "#c46f45") + \
        hoop(0.57, 0.1, BONE, 8).move(y=0.6)


def trap(writer, name, spike):
    spots = [(x, z) for x in (-0.5, 0, 0.5) for z in (-0.5, 0, 0.5)]
    grate = box(1.6, 0.06, 1.6, IRON).move(y=0.02) + join(disc(0.15, "#14101f", 6).move(x, 0.06, z) for x, z in spots)
    spikes = join(cone(0.16, 1.1, spike, 4).move(x, -0.82, z) for x, z in spots)
    thrust = Track("Spikes", "translation", [STILL] + [(0, 0.82, 0)] * 6 + [STILL])
    return writer.moving(name, grate + spikes.on("Spikes"), {"Spikes": STILL}, opening(0.9, thrust))


def door(writer):
    frame = box(0.36, 2.6, 0.6, STONE, 0.05).move(0.95, 1.3).pair()
    bars = (join(cylinder(0.06, 2.2, IRON, 5).move(x) for x in (-0.6, -0.3, 0, 0.3, 0.6)) +
            join(box(1.6, 0.12, 0.12, IRON).move(y=y) for y in (0.5, 1.8)) +
            box(0.55, 0.6, 0.24, GOLD, 0.06).move(y=1.15) +
            box(0.1, 0.28, 0.27, "#14101f").move(y=1.15))
    return writer.moving("door", frame + gem(0.2, 0.45, GOLD).move(0.95, 2.8).pair() + bars.on("Bars"), {"Bars": STILL},
                         opening(0.6, Track("Bars", "translation", [STILL, (0, -2.3, 0)])))


def way_on(writer):
    base = box(2, 0.5, 2, darker(STONE, 0.35)).move(y=-0.25) + disc(0.85, glowing("#2f7fe0"), 16).move(y=0.02)
    arch = tube([(-1, 0, 0), (-1.05, 1.5, 0), (-0.65, 2.5, 0), (0, 2.85, 0), (0.65, 2.5, 0), (1.05, 1.5, 0), (1, 0, 0)],
                0.22, STONE, 5) + gem(0.3, 0.7, glowing("#8fe6ff")).move(0, 2.9, 0.15)
    swirl = particles("glow", ["#3fa8ffb0", "#8fe6ffe0", "#3fa8ffb0"], 2.9, 2, loop=True, at=(0, 1.3, 0), glow=0.8)
    return writer.still("exit", base + hoop(0.88, 0.14, GOLD, 16) + arch.turn(y=45), sigil("#b8f0ff", 1.7), swirl,
                        particles("spark", fading("#d8f6ff"), 0.4, 1.5, count=8, loop=True, ring=0.6,
                                  velocity=(0, 1.6, 0), orbit=120, glow=0.6))


def pad(writer, name, colour, *parts):
    mesh = cylinder(0.92, 0.08, darker(STONE, 0.3), 12) + disc(0.85, glowing(colour), 12, hole=0.75).move(y=0.09)
    return writer.still(name, mesh, *parts, outline=0)


def coins(writer):
    coin = cylinder(0.2, 0.07, "#ffd25e", 8)
    heap = join(coin.move(x + 0.02 * (i % 2), 0.075 * i, z)
                for x, z, count in ((0, 0, 4), (0.36, 0.14, 2), (-0.2, 0.34, 3))
                for i in range(count))
    big = (cylinder(0.36, 0.1, glowing("#ffc83c"), 10) + cylinder(0.24, 0.14, glowing("#ffe98a"), 10).move(y=-0.02))
    spin = Clip("idle", 2, [Track("Coin", "rotation", [(0, 90 * i, 0) for i in range(5)])])
    return writer.moving("coins", heap + big.turn(x=90).move(0, 0.95, -0.05).on("Coin"), {"Coin": STILL}, [],
                         sparkle("#ffe98a", 0.2), idle=spin)


def person(writer, name, title, robe, hat, belongings):
    body = lathe([(0.48, 0), (0.36, 0.7), (0.26, 1.15)], robe) + hoop(0.38, 0.1, GOLD, 8).move(y=0.62) + \
        tube([(0.3, 1.05, 0), (0.46, 0.75, 0.15), (0.2, 0.7, 0.38)], 0.12, darker(robe, 0.15)).pair()
    head = ball(0.36, SKIN).move(y=1.42) + ball(0.05, "#14101f", 4, 2).move(0.13, 1.45, 0.32).pair() + hat.move(y=1.6)
    nod = Clip("idle", 2.4, [Track("Head", "rotation", [STILL, (6, 14, 0), STILL, (6, -14, 0), STILL])])
    return writer.moving(name, (body + head.on("Head") + belongings).turn(y=45), {"Head": (0, 1.15, 0)}, [],
                         label(title, 2.75), idle=nod)


def trader(writer, rng):
    pack = box(0.9, 1.1, 0.55, PLANK, 0.1).move(0, 1, -0.5) + \
        cylinder(0.2, 1.1, "#2a7f8f", 6).turn(z=90).move(0.55, 1.72, -0.55)
    hat = (cylinder(0.46, 0.06, "#7a3f8f") + cone(0.3, 0.5, "#7a3f8f", 8)).turn(x=-28).move(0, 0.04, -0.1)
    return person(writer, "trader", "Trader", "#c9583b", hat, pack + props.barrel(rng).scale(0.6).move(0.8, 0, 0.1))


def acolyte(writer):
    staff = cylinder(0.05, 2, WOOD, 5).move(0.6, 0, 0.2) + gem(0.18, 0.45, glowing("#ffe98a")).move(0.6, 2.15, 0.2)
    return person(writer, "acolyte", "Acolyte", "#efe8d8", dome(0.39, "#5f8fd0").turn(x=-30).move(0, -0.1, -0.05),
                  staff)


def shrine(writer):
    basin = cylinder(0.9, 0.2, darker(STONE, 0.15)) + lathe([(0.45, 0.2), (0.28, 0.5), (0.75, 0.95)], STONE) + \
        hoop(0.72, 0.14, GOLD, 8).move(y=0.95)
    light = disc(0.66, glowing("#7dffc8"), 8).move(y=0.97) + gem(0.3, 0.9, glowing("#b6ffe0")).move(y=1.7)
    return writer.moving("shrine", basin + light.on("Light"), {"Light": (0, 0.9, 0)},
                         opening(0.6, Track("Light", "scale", [WHOLE, GONE])), sparkle("#b6ffe0", 1),
                         label("Shrine", 2.6))


def king_mine(writer, rng):
    hill = dome(1.05, "#7a7488", 7).rough(0.08, rng).scale(1, 1.7, 1)
    mouth = box(0.8, 1.1, 0.5, "#14101f").move(0, 0.55, 0.72) + \
        box(0.16, 1.2, 0.2, PLANK).move(0.46, 0.6, 0.95).pair() + \
        box(1.25, 0.18, 0.24, PLANK).move(0, 1.2, 0.95)
    gold = gem(0.2, 0.5, glowing("#ffd25e")).turn(z=-35).move(0.7, 1.15).around(4, 20)
    return writer.moving("king_mine", (hill + mouth + gold.on("Gold")).turn(y=45), {"Gold": (0, 0.8, 0)},
                         opening(0.4, Track("Gold", "scale", [WHOLE, GONE])), sparkle("#ffe98a", 1),
                         label("King's Mine", 2.5))


def letter(writer):
    sheet = box(0.7, 0.03, 0.55, glowing("#f7ecd2")) + cylinder(0.09, 0.04, "#c4122f", 6)
    desk = (box(0.95, 0.1, 0.75, PLANK) + sheet.move(y=0.07)).turn(x=25).move(y=1)
    return writer.still("letter", (lathe([(0.4, 0), (0.12, 0.2), (0.12, 1)], WOOD, 6) + desk).turn(y=45),
                        sparkle("#ffffff", 1))


def herb(writer, name, bloom):
    leaf = plate([(0, 0), (0.22, 0.45), (0, 1), (-0.22, 0.45)], 0.06, "#4fbf62").turn(x=50)
    stalk = tube([(0, 0, 0), (0, 0.6, 0.12), (0, 1, 0.35)], 0.035, "#3f8545", 4) + \
        ball(0.18, glowing(bloom), 6, 3).move(0, 1.05, 0.38)
    return writer.still(name, leaf.around(6) + stalk.around(3, 20), sparkle(bloom))


def ore(writer, name, colour, rng):
    crystals = props.crystal(rng, colour).scale(0.85).move(y=0.2)
    return writer.moving(name, props.rock(rng, "#6f6a80").scale(1, 0.8, 1.1) + crystals.on("Ore"), {"Ore": STILL},
                         opening(0.3, Track("Ore", "scale", [WHOLE, (1.15, 1.15, 1.15), GONE])), sparkle(colour))


def bake(out):
    """Answers the skins' shared lists, as {list: {index: template}}."""
    writer, rng = _Writer(out), random.Random(3)
    rising = particles("spark", fading("#e0b8ff"), 0.4, 1.2, count=7, loop=True, ring=0.7, velocity=(0, 1.8, 0),
                       glow=0.6)
    functions = {
        6: pad(writer, "spawn", "#8fe6ff"), 7: way_on(writer), 8: door(writer),
        10: pad(writer, "plate", "#ffd25e", sigil("#ffd25e", 1.4)), 31: coins(writer),
        32: chest(writer, "chest", PLANK, IRON, 1), 33: chest(writer, "chest_silver", "#3f6fb0", "#d5dcea", 1.15),
        34: chest(writer, "chest_gold", "#b03a48", GOLD, 1.3), 37: trader(writer, rng), 40: letter(writer),
        42: shrine(writer), 44: king_mine(writer, rng), 45: acolyte(writer),
    }
    functions |= dict.fromkeys(range(11, 21), pad(writer, "transport", "#c88aff", sigil("#d9b0ff", 1.5), rising))
    functions |= dict.fromkeys(range(21, 31), pad(writer, "arrival", "#8a6ab8"))
    things = {"crate": (crate(), PLANK), "barrel": (props.barrel(rng).scale(1.25), WOOD), "urn": (urn(), "#c46f45")}
    lists = {
        "breakable": [breakable(writer, name, mesh, colour, rng) for name, (mesh, colour) in things.items()],
        "trap": [trap(writer, "spikes", "#dfe6ee"), trap(writer, "thorns", "#d9705a")],
        "herb": [herb(writer, "glowleaf", "#c8ff8a"), herb(writer, "moonbell", "#a8d8ff")],
        "ore": [ore(writer, "iron_vein", "#9fc4ff", rng), ore(writer, "gold_vein", "#ffc23c", rng)],
    }
    return {"function": functions} | {kind: dict(enumerate(templates)) for kind, templates in lists.items()}
