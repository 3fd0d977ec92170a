"""What a two-legged figure can wear. Each part is a function of its colour and the figure's palette.

Head parts are drawn on a head one unit wide, centred on the origin, with the face at z = 0.5. Body parts are drawn on
a torso one unit wide, deep and high that stands on y = 0.
"""

import random
from typing import Callable, NamedTuple

from kit.lowpoly.props import BONE, GOLD, WOOD, crystal
from kit.lowpoly.shapes import (ball, box, cone, cylinder, darker, dome, gem, glowing, hoop, join, lathe, lighter,
                                plate, slab, tube)

INK = "#1d1826"


class Part(NamedTuple):
    slot: str
    colour: str
    make: Callable


PARTS = {}


def part(slot, colour):
    """Registers a part. Slots: head, body, tail (sways), wing and shoulder (the right one, mirrored for the left)."""

    def register(make):
        PARTS[make.__name__.replace("_", "-")] = Part(slot, colour, make)
        return make

    return register


@part("head", "skin")
def head(colour, palette):
    return box(1, 0.92, 0.96, colour, 0.17)


@part("head", INK)
def eyes(colour, palette):
    eye = box(0.14, 0.22, 0.1, colour).move(0.22, -0.04, 0.46)
    return (eye + box(0.055, 0.07, 0.02, "#ffffff!").move(0.24, 0.01, 0.515)).pair()


@part("head", INK)
def face(colour, palette):
    return head(palette["skin"], palette) + eyes(colour, palette) + \
        slab([(-0.1, -0.22), (-0.05, -0.28), (0.05, -0.28), (0.1, -0.22)], 0.02,
             darker(palette["skin"], 0.55)).move(z=0.48)


@part("head", "glow")
def skull(colour, palette):
    socket = box(0.26, 0.26, 0.1, INK, 0.04).move(0.22, -0.02, 0.45) + \
        gem(0.07, 0.15, glowing(colour)).move(0.22, -0.02, 0.5)
    teeth = join(box(0.03, 0.16, 0.03, INK).move(x, -0.38, 0.43) for x in (-0.13, 0, 0.13))
    return box(1, 0.76, 0.96, palette["skin"], 0.17).move(y=0.08) + socket.pair() + teeth + \
        box(0.6, 0.3, 0.66, palette["skin"], 0.06).move(0, -0.34, 0.1)


@part("head", INK)
def brows(colour, palette):
    return box(0.3, 0.09, 0.1, colour).turn(z=18).move(0.22, 0.13, 0.49).pair()


@part("head", "skin")
def nose(colour, palette):
    return cone(0.13, 0.34, darker(colour, 0.08), 4).turn(x=100).move(0, -0.12, 0.45)


@part("head", "trim")
def hair(colour, palette):
    return box(1.1, 0.34, 1.06, colour, 0.13).move(y=0.38) + box(1.08, 0.62, 0.42, colour, 0.1).move(0, 0.05, -0.34) + \
        locks(colour, palette)


@part("head", "trim")
def locks(colour, palette):
    return join(cone(0.2, length, colour, 4).turn(x=176, z=x * 25).move(x, 0.38, 0.44)
                for x, length in ((-0.36, 0.42), (-0.1, 0.3), (0.16, 0.27), (0.4, 0.4)))


@part("head", "trim")
def long_hair(colour, palette):
    return hair(colour, palette) + box(1.16, 1.15, 0.4, colour, 0.12, taper=0.92).move(0, -0.28, -0.4) + \
        cone(0.16, 1, colour, 4).turn(x=178).move(0.52, 0.3, 0.2).pair()


@part("head", "trim")
def topknot(colour, palette):
    return tube([(0, 0.4, 0), (0, 0.75, -0.1), (0, 0.8, -0.45), (0, 0.3, -0.75)], [0.15, 0.22, 0.2, 0], colour) + \
        hoop(0.18, 0.1, GOLD, 6).move(y=0.55)


@part("head", "trim")
def moustache(colour, palette):
    return tube([(0, -0.2, 0.5), (0.2, -0.22, 0.52), (0.4, -0.32, 0.46)], [0.06, 0.09, 0], colour, 4).pair()


@part("head", "trim")
def beard(colour, palette):
    return lathe([(0, -1), (0.36, -0.62), (0.52, -0.22)], darker(colour, 0.06), 6).scale(1, 1, 0.6).move(z=0.3) + \
        moustache(colour, palette).move(z=0.08) + brows(colour, palette)


@part("head", "skin")
def elf_ears(colour, palette):
    return cone(0.14, 0.45, colour, 4).turn(z=-68, y=20).move(0.45, -0.04).pair()


@part("head", "skin")
def big_ears(colour, palette):
    return plate([(0.4, -0.2), (0.85, -0.08), (1.2, 0.35), (0.4, 0.2)], 0.2, colour).turn(y=15).pair()


@part("head", "skin")
def tall_ears(colour, palette):
    ear = cone(0.26, 0.75, colour, 4) + cone(0.15, 0.5, palette["trim"], 4).move(0, 0.05, 0.1)
    return ear.turn(z=-12).move(0.3, 0.35, -0.05).pair()


@part("head", "trim")
def snout(colour, palette):
    return box(0.46, 0.55, 0.32, colour, 0.06, taper=0.62).turn(x=90).move(0, -0.25, 0.66) + \
        box(0.17, 0.12, 0.12, INK).move(0, -0.17, 0.92) + \
        cone(0.2, 0.36, colour, 4).turn(z=-105).move(0.4, -0.22, 0.1).pair()


@part("head", "trim")
def muzzle(colour, palette):
    return box(0.6, 0.36, 0.42, colour, 0.09).move(0, -0.3, 0.52) + box(0.22, 0.1, 0.08, INK).move(0, -0.18, 0.71)


@part("head", GOLD)
def nose_ring(colour, palette):
    return hoop(0.13, 0.06, colour, 8).turn(x=90).move(0, -0.38, 0.76)


@part("head", "trim")
def beak(colour, palette):
    return tube([(0, -0.17, 0.4), (0, -0.15, 0.76), (0, -0.42, 0.92)], [0.24, 0.17, 0], colour)


@part("head", "skin")
def long_beak(colour, palette):
    return tube([(0, -0.2, 0.4), (0, -0.24, 0.85), (0, -0.5, 1.3)], [0.24, 0.16, 0], colour)


@part("head", "trim")
def goggles(colour, palette):
    return (cylinder(0.19, 0.1, WOOD) + cylinder(0.13, 0.12, glowing(colour))).turn(x=90).move(0.25, 0.05, 0.44).pair()


@part("head", BONE)
def tusks(colour, palette):
    return box(0.72, 0.22, 0.3, palette["skin"], 0.06).move(0, -0.35, 0.42) + \
        cone(0.08, 0.3, colour, 4).move(0.29, -0.3, 0.54).pair()


@part("head", "trim")
def bull_horns(colour, palette):
    return tube([(0.4, 0.25, 0), (0.9, 0.28, 0.05), (1.1, 0.6, 0.2), (1, 1, 0.35)], [0.2, 0.17, 0.12, 0], colour).pair()


@part("head", "trim")
def small_horns(colour, palette):
    return tube([(0.28, 0.35, 0.15), (0.42, 0.66, 0.18), (0.3, 0.95, 0.1)], [0.15, 0.1, 0], colour).pair()


@part("head", "trim")
def one_horn(colour, palette):
    return tube([(0, 0.35, 0.2), (0, 0.7, 0.32), (0, 1.05, 0.2)], [0.2, 0.13, 0], colour)


@part("head", "#e6d3a8")
def antlers(colour, palette):
    beam = tube([(0.3, 0.4, 0), (0.62, 0.8, -0.05), (0.7, 1.4, -0.15)], [0.09, 0.08, 0.02], colour, 4)
    tines = tube([(0.55, 0.72, 0), (1.05, 0.95, 0.15)], [0.07, 0.02], colour, 4) + \
        tube([(0.63, 0.95, -0.05), (0.35, 1.25, 0.2)], [0.06, 0.02], colour, 4)
    return (beam + tines).pair()


@part("head", "trim")
def wreath(colour, palette):
    return gem(0.13, 0.2, colour, 5).move(0, 0.42, 0.55).around(9)


@part("head", "trim")
def mane(colour, palette):
    lock = cone(0.3, 0.6, colour, 4).move(y=0.35)
    return ball(0.7, colour).move(z=-0.28) + join(lock.turn(z=i * 36).move(z=0.05) for i in range(10)) + \
        join(lock.turn(x=-40).turn(z=i * 60).move(z=-0.3) for i in range(6))


@part("head", "trim")
def plume(colour, palette):
    feather = plate([(0, 0), (0.16, 0.55), (0, 0.95), (-0.16, 0.55)], 0.12, colour)
    return join(feather.turn(z=angle).turn(x=-30).move(0, 0.25, -0.2) for angle in (-56, -28, 0, 28, 56))


@part("head", "main")
def snakes(colour, palette):
    snake = tube([(0, 0.35, 0.2), (0, 0.5, 0.62), (0.1, 0.78, 0.55), (0, 0.92, 0.72)], [0.14, 0.11, 0.09, 0.08], colour,
                 4)
    snake += gem(0.15, 0.36, lighter(colour)).turn(x=90).move(0, 0.93, 0.82)
    return dome(0.6, colour).scale(1, 0.7, 1).move(0, 0.2, -0.04) + snake.around(7, 25)


@part("head", "trim")
def circlet(colour, palette):
    return hoop(0.57, 0.11, colour, 8).move(y=0.24) + gem(0.1, 0.26, palette["glow"]).move(0, 0.27, 0.58)


@part("head", "trim")
def crown(colour, palette):
    return cylinder(0.48, 0.24, colour, top=0.53).move(y=0.46) + \
        cone(0.14, 0.3, colour, 4).move(0, 0.68, 0.4).around(6) + \
        gem(0.09, 0.2, "#e0304a!").move(0, 0.6, 0.49)


@part("head", "trim")
def spiked_crown(colour, palette):
    return hoop(0.5, 0.16, colour, 8).move(y=0.52) + cone(0.11, 0.65, colour, 4).turn(x=12).move(0, 0.5, 0.46).around(7)


@part("head", "#ffe58a")
def halo(colour, palette):
    return hoop(0.42, 0.1, glowing(colour)).turn(x=-12).move(0, 0.95, -0.08)


@part("head", "main")
def hood(colour, palette):
    side = box(0.18, 0.95, 1, colour, 0.07).move(0.53, -0.03, 0.03)
    return side.pair() + box(1.2, 0.36, 1.2, colour, 0.16).move(0, 0.44, 0.02) + \
        box(1.14, 1.05, 0.4, colour, 0.15).move(z=-0.42) + \
        cone(0.36, 0.6, colour, 5).turn(x=-75).move(0, 0.3, -0.45)


@part("head", "trim")
def headcloth(colour, palette):
    return join(box(1.1 + 0.07 * i, 0.2, 0.7, (colour, palette["main"])[i % 2]).move(0, 0.4 - 0.2 * i, -0.2)
                for i in range(6))


@part("head", "trim")
def mask(colour, palette):
    return box(1.04, 0.32, 1.02, colour, 0.1).move(y=-0.32)


@part("head", "trim")
def bandana(colour, palette):
    return box(1.07, 0.36, 1.03, colour, 0.14).move(y=0.37) + \
        cone(0.14, 0.55, colour, 4).turn(x=-125, y=25).move(0, 0.3, -0.48).pair()


@part("head", "main")
def cap(colour, palette):
    return tube([(0, 0.25, 0), (0, 0.6, -0.1), (0, 0.72, -0.55), (0, 0.4, -0.95)], [0.66, 0.48, 0.22, 0], colour, 7) + \
        plate([(0, 0), (0.12, 0.4), (0, 0.75), (-0.1, 0.4)], 0.08, "#f4ebd0").turn(y=90).turn(x=-35, z=-15).move(0.55,
                                                                                                                 0.35)


@part("head", "main")
def wizard_hat(colour, palette):
    crown_ = tube([(0, 0, 0), (0, 0.5, -0.03), (0, 0.9, -0.18), (0, 1.05, -0.55)], [0.52, 0.33, 0.17, 0], colour, 7)
    return (cylinder(0.88, 0.08, colour, 10, top=0.8) + crown_ +
            cylinder(0.53, 0.2, palette["trim"], top=0.47).move(y=0.05)) \
        .turn(x=-14).move(y=0.38)


@part("head", "trim")
def straw_hat(colour, palette):
    return (lathe([(0.95, 0), (0.5, 0.16), (0.36, 0.42), (0, 0.48)], colour, 10) +
            hoop(0.49, 0.1, "#b5362f", 10).move(y=0.2)) \
        .turn(x=-14).move(y=0.36)


@part("head", "main")
def flat_hat(colour, palette):
    return (cylinder(0.85, 0.07, darker(colour), 10) + cylinder(0.46, 0.48, darker(colour), top=0.52) +
            cylinder(0.49, 0.16, palette["trim"]).move(y=0.06)).turn(x=-10).move(y=0.38)


@part("head", "trim")
def kettle_helm(colour, palette):
    return (lathe([(0.82, 0), (0.58, 0.14), (0.5, 0.38), (0.25, 0.55), (0, 0.6)], colour, 10) +
            hoop(0.58, 0.09, palette["main"], 10).move(y=0.18)).turn(x=-10).move(y=0.2)


def _skullcap(colour, band):
    return dome(0.62, colour).scale(1, 0.8, 1).move(y=0.22) + hoop(0.61, 0.15, band, 8).move(y=0.24)


@part("head", "trim")
def horned_helm(colour, palette):
    return _skullcap(colour, lighter(colour)) + bull_horns(BONE, palette).scale(0.8).move(y=0.2)


@part("head", "trim")
def winged_helm(colour, palette):
    wing = plate([(0, 0), (0.45, 0.05), (0.4, 0.25), (0.7, 0.4), (0.5, 0.5), (0.7, 0.85), (0.1, 0.5)], 0.12, "#ffffff",
                 (0.25, 0.3))
    return _skullcap(colour, GOLD) + wing.turn(y=55).move(0.56, 0.25, 0.1).pair()


@part("head", "trim")
def crested_helm(colour, palette):
    crest = slab([(-0.45, 0.55), (-0.55, 0.95), (0, 1.15), (0.55, 0.98), (0.9, 0.5), (0.85, 0)], 0.18, palette["trim"])
    return _skullcap(colour, colour) + crest.turn(y=90) + box(0.14, 0.7, 0.85, colour, 0.05).move(0.5, -0.1).pair() + \
        box(1, 0.65, 0.14, colour).move(0, -0.06, -0.47) + box(0.1, 0.36, 0.06, colour).move(0, 0.05, 0.53)


@part("head", "trim")
def great_helm(colour, palette):
    return hood(colour, palette) + box(0.42, 0.36, 0.16, colour).move(0.27, -0.34, 0.5).pair()


@part("head", "main")
def bandages(colour, palette):
    return join(box(1.06, 0.19, 1.03, lighter(colour, 0.1 * (i % 2) + 0.15), 0.06).turn(z=tilt).move(y=y)
                for i, (y, tilt) in enumerate(((0.42, -4), (0.22, 9), (-0.26, -7), (-0.4, 5)))) + \
        tube([(0.3, 0.3, -0.5), (0.4, 0, -0.75), (0.3, -0.5, -0.8)], 0.07, colour, 3)


@part("head", "skin")
def moss(colour, palette):
    rng = random.Random(1)
    return join(ball(r, colour, 5, 3).rough(0.04, rng).scale(1, 0.6, 1).move(x, 0.44, z)
                for r, x, z in ((0.34, -0.25, 0.1), (0.28, 0.1, -0.25), (0.2, 0.32, 0.25)))


@part("body", WOOD)
def belt(colour, palette):
    return box(0.98, 0.17, 1, colour, 0.06).move(y=0.2) + box(0.2, 0.2, 0.08, GOLD).move(0, 0.2, 0.5)


@part("body", "trim")
def tabard(colour, palette):
    return box(0.42, 1.1, 0.14, colour).move(0, 0.36, 0.46)


@part("body", "trim")
def emblem(colour, palette):
    return gem(0.18, 0.42, colour).scale(1, 1, 0.5).move(0, 0.62, 0.5)


@part("body", "main")
def kilt(colour, palette):
    return cylinder(0.72, 0.52, colour, top=0.55).move(y=-0.3)


@part("body", "skin")
def belly(colour, palette):
    return ball(0.52, lighter(colour, 0.15)).scale(1, 0.85, 1).move(0, 0.42, 0.25)


@part("body", "skin")
def ribs(colour, palette):
    return join(box(0.6 - 0.1 * i, 0.08, 0.1, colour).move(0, 0.76 - 0.16 * i, 0.48) for i in range(3))


@part("body", "trim")
def scarf(colour, palette):
    return hoop(0.42, 0.3, colour, 8).move(y=0.95) + \
        tube([(0.1, 0.95, -0.4), (0.25, 0.85, -1.1), (0.15, 0.5, -1.7)], [0.14, 0.18, 0.03], colour, 4)


@part("body", "trim")
def fur_collar(colour, palette):
    return cone(0.24, 0.5, colour, 4).turn(x=100).move(0, 0.95, 0.28).around(9)


@part("body", "trim")
def wide_collar(colour, palette):
    return cylinder(0.72, 0.3, colour, top=0.42).move(y=0.72)


@part("body", "trim")
def high_collar(colour, palette):
    return plate([(0, 0.85), (0.5, 0.9), (1.05, 1.75), (0, 1.35)], 0.14, colour).turn(y=-25).move(z=-0.75).pair()


@part("body", WOOD)
def quiver(colour, palette):
    arrows = gem(0.08, 0.36, "#f4ebd0").move(0, 1.15, 0.1).around(3)
    return (cylinder(0.18, 1, colour, 6, top=0.23) + arrows).turn(z=-28).move(-0.15, 0.2, -0.8)


@part("body", WOOD)
def backpack(colour, palette):
    return box(0.7, 0.65, 0.6, colour, 0.1).move(0, 0.55, -0.9) + \
        cylinder(0.17, 0.9, "#d9cba8", 6).turn(z=90).move(0.45, 0.98, -1)


@part("body", "trim")
def crystals(colour, palette):
    rng = random.Random(3)
    return join(crystal(rng, colour).scale(0.55).turn(x=-25, z=-x * 60).move(x, 0.75, -0.45) for x in (-0.35, 0.35))


@part("shoulder", "trim")
def pauldrons(colour, palette):
    return dome(0.27, colour, 6).turn(z=-25).move(0.03, -0.04)


@part("shoulder", "trim")
def spiked_pauldrons(colour, palette):
    return (dome(0.34, colour, 6) + cone(0.1, 0.4, palette["skin"], 4).move(y=0.26)).turn(z=-30).move(0.03, -0.06)


@part("shoulder", "main")
def boulders(colour, palette):
    rng = random.Random(5)
    top = ball(0.38, colour, 6, 4).rough(0.04, rng).paint(lambda f: palette["skin"] if f.normal[1] > 0.7 else None)
    return top.move(0.06) + ball(0.33, darker(colour, 0.12), 6, 4).rough(0.04, rng).move(0.03, -0.68)


@part("tail", "trim")
def cape(colour, palette):
    return box(1.35, 1.4, 0.14, colour, taper=0.62).move(y=-0.7).turn(x=16).move(0, 0.95, -0.52)


@part("tail", "skin")
def bushy_tail(colour, palette):
    tail = tube([(0, 0.1, -0.4), (0, -0.05, -1), (0, 0.15, -1.6), (0, 0.6, -2)], [0.1, 0.3, 0.34, 0], colour, 6)
    return tail.paint(lambda f: palette["trim"] if f.centre[2] < -1.55 else None)


@part("tail", "skin")
def tuft_tail(colour, palette):
    return tube([(0, 0.05, -0.4), (0, -0.2, -1.1), (0, 0.1, -1.5)], 0.07, colour, 4) + \
        gem(0.17, 0.45, palette["trim"]).move(0, 0.2, -1.52)


@part("tail", "skin")
def barbed_tail(colour, palette):
    return tube([(0, 0.1, -0.4), (0, -0.2, -1.3), (0, 0.4, -1.9)], 0.09, colour, 4) + \
        cone(0.24, 0.55, palette["trim"], 4).move(0, 0.35, -1.9)


@part("wing", "trim")
def feather_wings(colour, palette):
    def feather(length, shade):
        return plate([(0, 0), (length * 0.65, -0.19), (length, 0), (length * 0.6, 0.17)], 0.12, shade)
    return join(feather(1.65 - 0.2 * i, darker(colour, 0.05 * i)).turn(z=52 - 21 * i) for i in range(5)).turn(y=32)


@part("wing", "trim")
def bat_wings(colour, palette):
    outline = [(0, 0), (0.3, -0.3), (0.55, -0.1), (0.9, -0.25), (1, 0.12), (1.45, 0.15), (0.75, 0.85)]
    bone = tube([(0, 0, 0), (0.75, 0.85, 0), (1.45, 0.15, 0)], [0.06, 0.06, 0.01], darker(colour, 0.4), 4)
    return (plate(outline, 0.08, colour, (0.68, 0.3)) + bone).turn(y=32)


@part("wing", "trim")
def fairy_wings(colour, palette):
    leaf = plate([(0, 0), (0.6, -0.25), (1.1, -0.1), (1.15, 0.15), (0.6, 0.25)], 0.06, glowing(colour))
    return (leaf.turn(z=35) + leaf.scale(0.65).turn(z=-22)).turn(y=32)
