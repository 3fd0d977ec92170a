"""Things that stand about in a landscape. Each takes a random source and stands on y = 0."""

from .shapes import (ball, box, cone, cylinder, darker, dome, gem, glowing, hoop, join, lathe, lighter, mix, plate,
                     slab, tube)

WOOD, GOLD, IRON, BONE = "#6b4426", "#e9c46a", "#4a4f63", "#e8e0c8"


def pine(rng, leaves="#2f6b45", snow=None):
    tiers = []
    for i, (radius, y) in enumerate(((1.25, 0.6), (1.0, 1.45), (0.7, 2.25))):
        tiers.append(cone(radius, 1.5, lighter(leaves, 0.06 * i), 7).turn(y=rng.uniform(0, 60)).move(y=y))
        if snow:
            tiers.append(cone(radius * 0.66, 0.95, snow, 7).move(y=y + 0.6))
    return cylinder(0.2, 0.8, WOOD, 5) + join(tiers)


def tree(rng, leaves="#4f9a45"):
    crown = join(ball(r, lighter(leaves, rng.uniform(0, 0.12)), 6, 4).rough(0.1, rng).move(x, y, z)
                 for r, x, y, z in ((1.15, 0, 2.5, 0), (0.8, 0.8, 1.95, 0.2), (0.85, -0.7, 2.0, -0.3)))
    return cylinder(0.3, 2, WOOD, 5, top=0.17) + crown


def dead_tree(rng, bark="#3d3344"):
    limbs = join(tube([(0, y, 0), (0.6, y + 0.35, 0), (0.85, y + 1.1, 0.1)], [0.13, 0.09, 0], bark, 4)
                 .turn(y=140 * i + rng.uniform(0, 50)) for i, y in enumerate((1.1, 1.6, 2.0)))
    return tube([(0, -0.2, 0), (0.12, 1, 0), (-0.1, 2, 0), (0.15, 3.2, 0)], [0.38, 0.22, 0.16, 0], bark) + limbs


def palm(rng, leaves="#4fa65a"):
    frond = plate([(0, 0), (0.9, 0.35), (1.9, 0), (0.9, -0.35)], 0.12, leaves).turn(x=90).warp(
        lambda p: (p[0], p[1] + 0.7 * p[0] - 0.55 * p[0] ** 2, p[2]))
    return tube([(0, 0, 0), (0.3, 1.5, 0), (0.3, 3.1, 0)], [0.24, 0.17, 0.13], "#9a7448") + \
        frond.around(6).move(0.3, 3.1)


def cactus(rng, skin="#5b9a58"):
    arm = tube([(0, 0.8, 0), (0.6, 0.9, 0), (0.65, 1.6, 0), (0.65, 1.72, 0)], [0.17, 0.19, 0.17, 0.06], skin, 6)
    return lathe([(0.28, 0), (0.32, 1.9), (0.12, 2.2)], skin, 6) + arm + arm.mirrored().move(y=-0.3)


def rock(rng, stone="#8a8fa0"):
    return ball(0.7, stone, 6, 3).rough(0.14, rng).scale(1.2, rng.uniform(0.7, 1.2), 1).move(y=0.25)


def spire(rng, stone="#5a5068"):
    return lathe([(1, -0.3), (0.7, 1.3), (0.4, 2.6), (0, rng.uniform(3.2, 4))], stone, 5).rough(0.15, rng)


def bush(rng, leaves="#3f8545"):
    return join(ball(r, leaves, 6, 3).rough(0.06, rng).move(x, r * 0.5) for r, x in ((0.55, 0), (0.38, 0.55)))


def tuft(rng, grass="#7fbf5a"):
    return cone(0.06, rng.uniform(0.25, 0.42), grass, 3).turn(x=20).move(z=0.05).around(3)


def flower(rng, petals="#f7ecd2"):
    return cone(0.03, 0.3, "#4f9a45", 3) + gem(0.11, 0.1, petals, 5).move(y=0.28)


def pebble(rng, stone="#9a9aa4"):
    return cylinder(0.2, 0.11, stone, 5, top=0.12).rough(0.03, rng)


def mushroom(rng, cap="#d9483b"):
    return cylinder(0.14, 0.55, BONE, 5, top=0.1) + dome(0.45, cap, 7).scale(1, 0.65, 1).move(y=0.5)


def crystal(rng, colour="#6fd6ff"):
    shards = join(lathe([(0.16, 0), (0.26, h * 0.72), (0, h)], colour, 5).turn(x=lean).turn(y=rng.uniform(0, 360))
                  for h, lean in ((1.9, 4), (1.2, 28), (0.9, -35), (0.7, 50)))
    return shards.paint(lambda face: glowing(mix(darker(colour, 0.4), "#ffffff", 0.3 * max(0, sum(face.normal)))))


def column(rng, stone="#cfc6b0", height=3.6):
    cap = box(1.15, 0.35, 1.15, darker(stone, 0.1), 0.06)
    return cap.move(y=0.17) + cylinder(0.44, height, stone, 8, top=0.38) + cap.move(y=height)


def broken_column(rng, stone="#cfc6b0"):
    return box(1.15, 0.35, 1.15, darker(stone, 0.1), 0.06).move(y=0.17) + \
        cylinder(0.44, rng.uniform(0.9, 2.2), stone, 8).rough(0.07, rng)


def gravestone(rng, stone="#8c93a3"):
    outline = [(-0.4, 0), (0.4, 0), (0.4, 0.85), (0.22, 1.12), (-0.22, 1.12), (-0.4, 0.85)]
    return slab(outline, 0.22, stone).turn(z=rng.uniform(-9, 9))


def flame(size=1, colour="#ff9a2e"):
    return (lathe([(0.15, 0), (0.3, 0.22), (0, 0.85)], glowing(colour), 5) +
            lathe([(0.1, 0), (0.2, 0.18), (0, 0.55)], glowing(lighter(colour, 0.55)), 5).move(z=-0.13)).scale(size)


def brazier(rng, fire="#ff9a2e"):
    return lathe([(0.4, 0), (0.14, 0.25), (0.14, 1), (0.55, 1.35)], IRON, 6) + flame(1.2, fire).move(y=1.3)


def banner(rng, cloth="#2a7f8f"):
    flag = slab([(-0.55, 3.3), (-0.55, 1.6), (0, 1.2), (0.55, 1.6), (0.55, 3.3)], 0.06, cloth).move(z=-0.1)
    return (cylinder(0.07, 3.6, WOOD, 5) + box(1.35, 0.1, 0.12, GOLD).move(0, 3.3, -0.1) + flag +
            gem(0.28, 0.7, GOLD).scale(1, 1, 0.2).move(0, 2.4, -0.15) + gem(0.13, 0.4, GOLD).move(y=3.7))


def fence(rng, wood="#8a6238"):
    return box(0.18, 1, 0.18, wood).move(0.9, 0.5).pair() + \
        join(box(2.3, 0.14, 0.08, wood).move(y=y) for y in (0.4, 0.78))


def barrel(rng, wood="#8a6238"):
    return lathe([(0.36, 0), (0.46, 0.5), (0.36, 1)], wood) + \
        join(hoop(0.42, 0.08, IRON, 8).move(y=y) for y in (0.25, 0.75))


def masonry(rng, stone="#8d8799", length=4, rows=2):
    """A battlemented wall along x, laid in single blocks."""
    blocks = []
    for row in range(rows + 1):
        for i in range(0, length, 2 if row == rows else 1):
            block = box(0.97, 0.62, 0.9, mix(stone, "#ffffff", rng.uniform(0, 0.12)))
            blocks.append(block.move(i - length / 2 + 0.25 + 0.5 * (row % 2), 0.32 + row * 0.65))
    return join(blocks)


def mountain(rng, stone, cap=None):
    """Of height 1."""
    peak = lathe([(1.15, 0), (0.62, 0.42), (0.27, 0.74), (0, 1)], stone, 6).rough(0.06, rng)
    return peak.paint(lambda face: cap if face.centre[1] > 0.74 else None)


def cloud(rng, colour="#ffffff"):
    puffs = join(dome(r, glowing(colour), 7).move(x) for r, x in ((1, 0), (0.7, 1.2), (0.6, -1.15), (0.4, 2)))
    return puffs.scale(1, 0.75, 0.5)
