"""The places of the hub. Each stands on y = 0 around x = 0, lit from the left."""
import random

from .shapes import arch, cone, line, oval, path, poly, rect, svg

STONE, PALE, SLATE = "#D9CDB4", "#F2E8D0", "#8C90A8"
WOOD, DARK, LAMP, GOLD = "#7A4E2B", "#3A2616", "#FFD873", "#F2C14E"
RED, BLUE, TEAL, PURPLE = "#C8483A", "#3F6FB8", "#2F8F9D", "#7C52B8"


def wall(x, base, width, height, colour=STONE):
    left, top = x - width / 2, base - height
    return (rect(left, top, width, height, colour) + rect(x + width / 5, top, width * 0.3, height, "#2A2050", 0.2)
            + rect(left, base - 5, width, 5, "#2A2050", 0.15))


def battlement(x, base, width, colour=STONE):
    count = max(2, round(width / 13))
    tooth = width / (2 * count - 1)
    teeth = "".join(rect(x - width / 2 + 2 * i * tooth, base - 13, tooth, 7, colour) for i in range(count))
    return teeth + wall(x, base, width, 7, colour)


def flag(x, base, colour):
    return line(f"M{x} {base}v-16", DARK, 1.6) + poly([(x, base - 16), (x + 15, base - 12), (x, base - 7)], colour)


def tower(x, width, height, roof=None, colour=STONE, base=0):
    top = base - height
    body = wall(x, base, width, height, colour)
    body += "".join(arch(x - 1, y, 6, 11, LAMP) for y in range(top + 19, base - 18, 22))
    if not roof:
        return body + battlement(x, top + 2, width + 8, colour)
    return body + flag(x, top - width + 3, GOLD) + cone(x, top + 1, width + 10, width + 2, roof)


def house(x, width, height, roof):
    left, right = x - width / 2, x + width / 2
    beams = "".join(rect(left + i * (width - 3) / 3, -height, 3, height, WOOD) for i in range(4))
    windows = "".join(rect(x + side * width / 3 - 5, 10 - height, 10, 11, LAMP) for side in (-1, 1))
    slope = [(left - 7, 1 - height), (left + 10, -height - 28), (right - 10, -height - 28), (right + 7, 1 - height)]
    return (wall(x, 0, width, height, PALE) + beams + windows + arch(x, 0, 14, 23, DARK) + poly(slope, roof)
            + poly([(right - 14, 1 - height), *slope[2:]], "#141030", 0.25)
            + line(f"M{left - 6} {1 - height}H{right + 6}", DARK, 2, 0.5))


def tent(x, base, width, height, colour):
    return (flag(x, base - height + 2, GOLD) + cone(x, base, width, height, colour)
            + cone(x, base, width * 0.55, height, PALE) + cone(x, base, width * 0.24, height * 0.55, DARK))


def fire(x, base, outer="#F2762E", inner=LAMP):
    flame = lambda r: f"M{x} {base}q{-r * 1.6} {-r * 0.8} 0 {-r * 3}q{r * 1.6} {r * 2.2} 0 {r * 3}Z"
    return oval(x, base - 8, 13, 13, outer, 0.2) + path(flame(7), outer) + path(flame(4), inner)


def castle():
    return (tower(-24, 20, 66, BLUE) + tower(24, 20, 66, BLUE) + tower(0, 30, 80, RED, PALE) + wall(0, 0, 100, 36)
            + battlement(0, -34, 100) + tower(-54, 24, 52, BLUE, PALE) + tower(54, 24, 52, BLUE, PALE)
            + arch(0, 0, 30, 33, "#A89878") + arch(0, 0, 22, 28, DARK) + rect(-31, -30, 9, 19, RED)
            + rect(22, -30, 9, 19, RED))


def king_tower():
    crown = poly([(-13, -104), (-17, -124), (-7, -114), (0, -128), (7, -114), (17, -124), (13, -104)], GOLD)
    return (tower(0, 28, 36, None, PALE, -60) + crown + tower(0, 42, 34, None, STONE, -30) + wall(0, 0, 60, 30)
            + battlement(0, -26, 66) + arch(0, 0, 16, 22, DARK))


def twin_towers():
    return (rect(-26, -54, 52, 9, WOOD) + line("M-20 -61H20", DARK, 2) + tower(-32, 28, 80, RED)
            + tower(32, 28, 80, TEAL, PALE) + arch(-32, 0, 12, 17, DARK) + arch(32, 0, 12, 17, DARK))


def expedition():
    stakes = "".join(cone(x, -12, 9, 34, WOOD) for x in range(-60, 61, 8))
    return stakes + tent(0, -8, 74, 78, RED) + tent(-44, 0, 52, 48, BLUE) + tent(46, 0, 48, 44, TEAL) + fire(8, 2)


def forbidden():
    rocks = cone(-42, 0, 60, 68, "#55486E") + cone(44, 0, 56, 76, "#55486E") + cone(0, 0, 110, 116, "#6A5A88")
    fangs = "".join(poly([(x - 4, -46 + abs(x) / 2), (x + 4, -46 + abs(x) / 2), (x, -30 + abs(x) / 3)], PALE)
                    for x in (-13, -4.5, 4.5, 13))
    eyes = "".join(poly([(s * 5, -58), (s * 17, -67), (s * 15, -57)], "#9CFF8A") for s in (-1, 1))
    return (rocks + arch(0, 0, 42, 50, "#170F28") + oval(0, -9, 14, 9, "#6BE07A", 0.45) + fangs + eyes
            + fire(-36, 0, "#3FBF6A", "#D8FFC0") + fire(36, 0, "#3FBF6A", "#D8FFC0"))


def arena():
    def tier(base, width, height, colour):
        arches = "".join(arch(x * width / 8.2, base - 5, 9, height - 12, "#6A4A30") for x in range(-3, 4))
        return wall(0, base, width, height, colour) + rect(-width / 2 - 3, base - height, width + 6, 4, PALE) + arches

    flags = "".join(flag(x, y, c) for x, y, c in ((-50, -62, RED), (-18, -72, GOLD), (18, -72, BLUE), (50, -62, RED)))
    return (flags + oval(0, -60, 56, 15, "#C9A46A") + oval(0, -58, 47, 10, "#8F6A3E") + tier(-28, 112, 28, "#E3C48E")
            + tier(0, 124, 30, "#D9B57C") + arch(0, 0, 20, 26, DARK))


def guild():
    shield = path("M-10 -66h20v10q0 9 -10 14q-10 -5 -10 -14Z", GOLD) + path("M-6 -63h12v7q0 6 -6 9q-6 -3 -6 -9Z", RED)
    return tower(44, 24, 72, BLUE) + f'<g transform="translate(-10)">{house(0, 92, 42, BLUE)}{shield}</g>'


def trials():
    columns = "".join(wall(x, -10, 10, 46, PALE) for x in (-40, -20, 20, 40))
    return (rect(-42, -56, 84, 46, "#3A3450") + fire(0, -14) + columns + wall(0, -5, 102, 7) + wall(0, 0, 116, 6)
            + wall(0, -55, 100, 9, PALE) + cone(0, -64, 112, 30, TEAL) + oval(0, -75, 6, 6, GOLD))


def tavern():
    sails = "".join(f'<g transform="translate(38 -76) rotate({angle})">{rect(0, -9, 34, 9, PALE)}'
                    f'{line("M0 0H36", DARK, 2)}</g>' for angle in (30, 120, 210, 300))
    mill = poly([(20, 0), (27, -70), (49, -70), (56, 0)], STONE) + cone(38, -69, 32, 22, RED)
    return mill + house(-20, 74, 36, "#B8862E") + sails + oval(38, -76, 4, 4, DARK)


def portal():
    stars = "".join(oval(x, y, 1.8, 1.8, "#FFFFFF") for x, y in ((-12, -66), (14, -30), (-14, -24), (10, -70)))
    crystals = "".join(cone(x, -4, 18, h, "#B88CFF") for x, h in ((-52, 40), (-62, 24), (52, 44), (63, 26)))
    return (oval(0, -50, 60, 58, "#B88CFF", 0.18) + crystals + arch(0, -8, 78, 94, SLATE) + arch(0, -8, 56, 82, PURPLE)
            + oval(0, -46, 22, 30, "#B88CFF") + oval(0, -46, 12, 17, "#F0E2FF") + stars
            + line("M0 -46q10 -8 0 -16q-18 -2 -16 18q4 22 24 14q16 -12 8 -34", "#FFFFFF", 2, 0.7)
            + poly([(0, -108), (8, -97), (0, -86), (-8, -97)], "#7FE8FF") + wall(0, 0, 100, 10, SLATE))


def shop():
    stripes = ""
    for i in range(7):
        x, colour = -56 + 16 * i, (RED, PALE)[i % 2]
        stripes += poly([(x * 0.75, -84), ((x + 16) * 0.75, -84), (x + 16, -56), (x, -56)], colour)
        stripes += oval(x + 8, -56, 8, 6, colour)
    goods = "".join(oval(x, -29, 6, 7, c) + rect(x - 2, -41, 4, 6, PALE)
                    for x, c in ((-30, "#E0503F"), (-15, "#58C070"), (0, "#58A8F0"), (15, "#C080F0"), (30, GOLD)))
    return (rect(-46, -58, 92, 40, DARK) + rect(-49, -58, 5, 58, WOOD) + rect(44, -58, 5, 58, WOOD) + goods
            + wall(0, 0, 96, 22, "#A8703C") + rect(-51, -24, 102, 4, WOOD) + flag(0, -83, GOLD) + stripes
            + wall(-60, 0, 18, 18, "#B8862E") + wall(61, 0, 16, 24, WOOD))


def pile(size):
    """Coins, with more treasure among them the longer they have waited."""
    rolls = random.Random(size)
    half, height = 26 + 9 * size, 18 + 7 * size
    body = oval(0, -3, half + 14, 10, "#10200F", 0.3) + oval(0, -height / 2, half + 10, height / 2 + 14, LAMP, 0.15)
    if size >= 3:
        body += (f'<g transform="translate(6 {22 - height})">{arch(0, -14, 54, 40, WOOD)}{arch(0, -14, 44, 34, DARK)}'
                 f'{oval(0, -26, 21, 10, GOLD)}{wall(0, 0, 56, 26, "#A8703C")}{rect(-28, -27, 56, 4, GOLD)}</g>')
    body += path(f"M{-half} -3Q0 {-height * 1.6} {half} -3Q0 8 {-half} -3Z", "#E0A12A")
    for _ in range(10 + 12 * size):
        x = rolls.uniform(-half, half)
        y = -rolls.uniform(0, 0.8 * height * (1 - (x / half) ** 2))
        body += oval(x, y + 1.5, 6, 3.5, "#A86A14") + oval(x, y, 6, 3.2, rolls.choice((GOLD, LAMP, "#FFE9A8")))
    for i in range(size):
        body += cone(rolls.uniform(-half, half) * 0.7, -2, 12, 20, ("#7FE8FF", "#FF7A8A", "#B88CFF")[i % 3])
    return svg(-90, -104, 180, 116, body, 1.4)


def pictures():
    places = (castle, king_tower, twin_towers, expedition, forbidden, arena, guild, trials, tavern, portal, shop)
    ground = oval(4, -1, 76, 11, "#10200F", 0.3)
    drawn = {draw.__name__.replace("_", "-"): svg(-85, -128, 170, 136, ground + draw(), 1.5) for draw in places}
    return drawn | {f"pile{size}": pile(size) for size in range(6)}
