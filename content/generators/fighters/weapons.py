"""Weapons, drawn upright with the grip at the origin and the striking edge toward -z."""

from typing import Callable, NamedTuple

from kit.lowpoly.props import BONE, GOLD, IRON, WOOD
from kit.lowpoly.shapes import ball, box, cone, cylinder, darker, dome, gem, hoop, join, lathe, plate, slab, tube

STEEL = "#dfe6ee"


def _shaft(below, above, colour=WOOD):
    return cylinder(0.05, below + above, colour, 5).move(y=-below)


def _edge(outline, colour=STEEL, hub=None):
    return plate(outline, 0.11, colour, hub).turn(y=90)


def _blade(length, width, hilt, colour=STEEL):
    outline = [(-width * 0.75, 0.15), (width * 0.75, 0.15), (width, length * 0.82), (0, length),
               (-width, length * 0.82)]
    return _shaft(0.2, 0.15) + box(0.13, 0.1, width * 2 + 0.24, hilt).move(y=0.17) + \
        gem(0.09, 0.16, hilt).move(y=-0.22) + \
        _edge(outline, colour)


def sword(palette):
    return _blade(1.3, 0.15, GOLD)


def greatsword(palette):
    return _blade(1.7, 0.22, IRON, "#8f99b0") + gem(0.085, 1.2, palette["glow"]).move(y=0.85)


def dagger(palette):
    return _blade(0.8, 0.11, palette["trim"])


def rapier(palette):
    return _blade(1.5, 0.06, GOLD) + dome(0.17, GOLD, 6).move(y=0.1)


def sickle(palette):
    return _shaft(0.15, 0.4, palette["trim"]) + \
        tube([(0, 0.35, 0), (0, 0.55, -0.25), (0, 0.9, -0.3), (0, 1.15, 0.05)], [0.05, 0.12, 0.13, 0], GOLD, 4)


def claws(palette):
    return join(cone(0.055, 0.45, BONE, 4).turn(x=65).move(x, 0, 0.08) for x in (-0.1, 0, 0.1))


def _axe_head():
    return _edge([(0, -0.12), (0.42, -0.36), (0.58, 0), (0.42, 0.36), (0, 0.12)], hub=(0.15, 0))


def axe(palette):
    return _shaft(0.25, 1.1) + _axe_head().move(y=0.82)


def greataxe(palette):
    return _shaft(0.4, 1.45) + _axe_head().around(2).scale(1.1).move(y=1.05) + \
        gem(0.1, 0.35, palette["main"]).move(y=1.5)


def hammer(palette):
    return _shaft(0.3, 1) + box(0.42, 0.44, 0.8, "#aab4c4", 0.07).move(y=1) + \
        box(0.47, 0.49, 0.16, palette["glow"]).move(y=1)


def club(palette):
    return lathe([(0.06, -0.2), (0.08, 0.25), (0.24, 1), (0.13, 1.2)], "#8a6238", 6) + \
        cone(0.07, 0.2, BONE, 4).turn(x=90).move(0, 0.92, 0.18).around(5)


def spear(palette):
    return _shaft(0.6, 1.4) + _edge([(0, 1.3), (0.16, 1.5), (0, 2), (-0.16, 1.5)]) + \
        gem(0.11, 0.2, palette["trim"]).move(y=1.3)


def scythe(palette):
    return _shaft(0.6, 1.65, IRON) + gem(0.13, 0.3, palette["glow"]).move(y=1.68) + \
        _edge([(0, 1.35), (0.6, 1.33), (1.2, 0.95), (0.75, 1.58), (0, 1.68)], hub=(0.55, 1.45))


def staff(palette):
    cradle = tube([(0, 1.15, 0), (0.22, 1.35, 0), (0.17, 1.62, 0)], [0.06, 0.05, 0], GOLD, 4)
    return _shaft(0.7, 1.2) + cradle.around(3) + gem(0.18, 0.55, palette["glow"], 5).move(y=1.52)


def totem(palette):
    return _shaft(0.7, 1.1) + box(0.3, 0.4, 0.3, palette["main"], 0.05).move(y=1.2) + \
        ball(0.17, palette["glow"], 6, 4).move(y=1.58) + \
        plate([(0.1, 1.1), (0.5, 1.45), (0.1, 1.35)], 0.1, palette["trim"]).pair()


def wand(palette):
    return _shaft(0.15, 0.7, darker(palette["trim"])) + hoop(0.09, 0.07, GOLD, 6).move(y=0.66) + \
        ball(0.16, palette["glow"], 6, 4).move(y=0.84)


def bow(palette):
    limb = tube([(0, 0, 0), (0, 0.4, 0.06), (0, 0.72, 0.3), (0, 0.88, 0.28)], [0.07, 0.065, 0.045, 0.02],
                palette["trim"], 4)
    return limb + limb.scale(1, -1, 1) + cylinder(0.015, 1.5, BONE, 3).move(0, -0.75, 0.31)


def _heater(palette):
    face = slab([(-0.38, 0.42), (-0.38, -0.1), (0, -0.52), (0.38, -0.1), (0.38, 0.42)], 0.09, palette["trim"])
    return face + face.paint(lambda _: palette["main"]).scale(0.8).move(z=0.03) + \
        gem(0.13, 0.36, GOLD).scale(1, 1, 0.6).move(z=0.07)


def shield(palette):
    return _heater(palette).move(z=0.2).turn(y=-35).turn(x=-65)


def _gold_wings():
    return join(plate([(0, 0), (length * 0.6, -0.08), (length, 0), (length * 0.6, 0.08)], 0.07, GOLD).turn(z=angle)
                for length, angle in ((0.55, 45), (0.46, 20), (0.36, -5)))


def winged_shield(palette):
    return _heater(palette).around(2) + _gold_wings().move(0.3, 0.1).pair()


def sunblade(palette):
    return _blade(1.7, 0.17, GOLD) + gem(0.075, 1.2, palette["glow"]).move(y=0.85) + \
        _gold_wings().scale(0.8).move(0.08, 0.15).pair().turn(y=90) + ball(0.12, palette["glow"], 6, 4).move(y=0.18)


def trident(palette):
    tine = tube([(0, 1, 0), (0.3, 1.1, 0), (0.33, 1.5, 0)], 0.05, STEEL, 4) + \
        cone(0.1, 0.3, palette["glow"], 4).move(0.33, 1.45)
    return _shaft(0.5, 1.65, palette["main"]) + tine.pair() + cone(0.12, 0.4, palette["glow"], 4).move(y=1.6) + \
        gem(0.15, 0.3, GOLD).move(y=1)


def horn(palette):
    path = [(-0.55, -0.6, 0), (-0.05, -0.55, 0), (0.35, -0.2, 0), (0.5, 0.3, 0), (0.5, 0.55, 0)]
    return tube(path, [0.05, 0.13, 0.21, 0.28, 0.38], BONE, 8) + hoop(0.38, 0.12, GOLD, 8).move(0.5, 0.55) + \
        hoop(0.22, 0.09, GOLD, 8).turn(z=-32).move(0.35, -0.2) + ball(0.09, GOLD, 6, 4).move(-0.55, -0.6)


class Armament(NamedTuple):
    style: str  # How it is wielded: a stance of the kit's motions.
    right: Callable = None
    left: Callable = None


ARMAMENTS = {
    "none": Armament("claw"), "claws": Armament("claw", claws, claws), "sword": Armament("swing", sword),
    "sword-shield": Armament("swing", sword, shield), "greatsword": Armament("swing", greatsword),
    "axe": Armament("swing", axe), "greataxe": Armament("swing", greataxe), "hammer": Armament("swing", hammer),
    "club": Armament("swing", club), "scythe": Armament("swing", scythe), "daggers": Armament("dual", dagger, dagger),
    "sickles": Armament("dual", sickle, sickle), "rapier": Armament("thrust", rapier),
    "spear": Armament("thrust", spear), "spear-shield": Armament("thrust", spear, shield),
    "staff": Armament("staff", staff), "totem": Armament("staff", totem),
    "wand": Armament("staff", wand), "bow": Armament("bow", left=bow),
}
