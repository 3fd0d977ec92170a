"""Paints the vale of the title screen, the game's crest, and the vale in other lights for the loading screens."""
import random

from kit.sources import read_rows
from kit.tiles import CREAM, GOLD, INK, NIGHT, Picture, darker, lighter, mix

INPUTS = ["tables/heroes.txt"]

WIDTH, HEIGHT, SHORE = 1680, 720, 470
DUSK = ("#16204A", "#F2A56B")
# The heroes that the loading window shows in turn, each with the colours of the zenith and the horizon.
LOADING = {
    1004: ("#12284F", "#A8DCF0"),
    1008: ("#3A2A3F", "#E9B060"),
    1013: ("#2E1230", "#F2703C"),
    1003: ("#1F4585", "#F5DDA0"),
    1051: ("#4A4F9C", "#FFD9B0"),
    1017: ("#150F2B", "#5FBFA0"),
}


def _glow(p, centre, radius, colour, strength):
    name = f"g{len(p.gradients)}"
    stops = "".join(f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{strength * share:.2f}"/>'
                    for at, share in ((0, 1), (0.35, 0.4), (1, 0)))
    p.gradients.append(f'<radialGradient id="{name}" gradientUnits="userSpaceOnUse" cx="{centre[0]}" cy="{centre[1]}" '
                       f'r="{radius}">{stops}</radialGradient>')
    p.disc(radius, f"url(#{name})", at=centre)


def _sky(p, dice, zenith, horizon):
    p.box(0, 0, p.fade(zenith, mix(horizon, "#B06080", 0.15), SHORE - 60, 40))
    for _ in range(130):
        y = dice.uniform(0, 260)
        p.disc(round(dice.uniform(0.7, 1.9), 1), CREAM, at=(dice.randrange(WIDTH), round(y)), opacity=f"{0.9 - y / 300:.2f}")
    _glow(p, (1190, 300), 380, lighter(horizon, 0.4), 0.8)
    for x, y, length in ((150, 200, 300), (260, 222, 260), (1020, 262, 210), (1240, 226, 290), (1380, 250, 220)):
        p.shape("rect", lighter(horizon, 0.3), x=x, y=y, width=length, height=13, rx=6.5, opacity=0.22)
    p.disc(74, p.fade("#FFF6DC", lighter(horizon, 0.4), 374, 226), at=(1190, 300))


def _mountain(p, x, top, reach, colour, haze, snowy):
    """A peak with a lit side that faces the sun."""
    rise = SHORE - top
    left, right = (x - reach, SHORE), (x + reach, SHORE)
    spine = [(x, top), (x - reach * 0.07, top + rise * 0.3), (x + reach * 0.09, top + rise * 0.55), (x, SHORE)]
    p.polygon([left, (x, top), right], p.fade(colour, mix(colour, haze, 0.55), SHORE, top))
    p.polygon(spine + [right if x < 1190 else left], lighter(haze, 0.2), opacity=0.17)
    if snowy:
        edge = ((-0.26, 0.26), (-0.13, 0.21), (-0.06, 0.31), (0.04, 0.2), (0.14, 0.28), (0.22, 0.22))
        p.polygon([(x, top)] + [(x + reach * dx, top + rise * dy) for dx, dy in edge], lighter(haze, 0.65), opacity=0.85)


def _pine(p, x, ground, height, colour):
    for tier in range(4):
        top, half = ground - height * (1 - tier * 0.2), height * (0.12 + tier * 0.05)
        p.polygon([(x, top), (x + half, top + height * 0.36), (x - half, top + height * 0.36)], colour)
    p.shape("rect", colour, x=round(x - height * 0.025), y=round(ground - height * 0.1), width=round(height * 0.05) + 1,
            height=round(height * 0.2))


def _tarn(p, dice, zenith, horizon):
    water = p.fade(mix(horizon, "#3F86C0", 0.68), darker(mix(zenith, "#1F7482", 0.4), 0.25), HEIGHT, SHORE)
    p.shape("rect", water, x=0, y=SHORE, width=WIDTH, height=HEIGHT - SHORE)
    for row in range(15):
        length = dice.uniform(50, 130) + row * 6
        p.shape("rect", lighter(horizon, 0.7), x=round(1190 - length / 2 + dice.uniform(-22, 22)), y=SHORE + 7 + row * 11,
                width=round(length), height=3.5, rx=1.7, opacity=f"{0.75 - row * 0.045:.2f}")
    for _ in range(46):
        p.shape("rect", CREAM, x=dice.randrange(WIDTH), y=dice.randrange(SHORE + 10, HEIGHT), width=dice.randrange(30, 120),
                height=2, opacity=0.1)


def _castle(p, x, ground, stone):
    p.polygon([(x - 190, ground + 62), (x - 120, ground + 22), (x - 96, ground - 4), (x + 100, ground - 4),
               (x + 128, ground + 30), (x + 215, ground + 62)], darker(stone, 0.2))
    p.polygon([(x - 190, ground + 62), (x + 215, ground + 62), (x + 90, ground + 112), (x - 80, ground + 120)], stone,
              opacity=0.3)
    _glow(p, (x, ground - 60), 170, GOLD, 0.3)
    p.shape("rect", stone, x=x - 80, y=ground - 52, width=160, height=52)
    for offset in range(-60, 60, 16):
        p.shape("rect", stone, x=x + offset, y=ground - 60, width=9, height=9)
    for offset, half, height in ((-78, 15, 84), (80, 15, 76), (-32, 14, 112), (40, 13, 98), (4, 20, 148)):
        middle, eaves = x + offset, ground - height
        p.shape("rect", stone, x=middle - half, y=eaves, width=2 * half, height=height)
        p.polygon([(middle - half - 6, eaves + 1), (middle, eaves - half * 3), (middle + half + 6, eaves + 1)],
                  mix(stone, "#B5402A", 0.3))
        p.shape("rect", "#FFD87A", x=middle - 3, y=eaves + 12, width=6, height=13, rx=3)
    p.polygon([(x + 4, ground - 206), (x + 4, ground - 228), (x + 32, ground - 221), (x + 6, ground - 214)], GOLD)
    p.shape("path", "#FFC857", d=f"M{x - 7} {ground - 4}v-20a11 11 0 0 1 22 0v20z")


def _banks(p, dice, colour):
    p.shape("path", p.fade(mix(colour, "#2F6B4A", 0.4), colour, HEIGHT, 560),
            d=f"M0 560Q260 570 480 655Q820 715 1200 660Q1450 575 {WIDTH} 550V{HEIGHT}H0Z")
    for x, ground, height in ((60, 640, 330), (170, 660, 260), (250, 700, 340), (345, 690, 190), (425, 690, 120),
                              (1620, 640, 340), (1520, 660, 250), (1440, 700, 310), (1345, 690, 160)):
        _pine(p, x, ground, height, darker(colour, 0.35))
    for _ in range(22):
        spark = (dice.choice((200, 1130)) + dice.randrange(350), dice.randrange(520, 700))
        _glow(p, spark, 11, "#FFE9A8", 0.6)
        p.disc(1.6, "#FFF6D0", at=spark)


def vale(zenith, horizon):
    p, dice = Picture(WIDTH, HEIGHT), random.Random(7)
    _sky(p, dice, zenith, horizon)
    far, near = mix(mix(zenith, horizon, 0.3), "#7F78B0", 0.45), mix(zenith, "#35507A", 0.6)
    for x, top in ((60, 220), (560, 235), (300, 165), (800, 290), (1010, 310), (1650, 230), (1420, 200)):
        _mountain(p, x, top, (SHORE - top) * 1.05, far, horizon, snowy=top < 260)
    for x, top in ((150, 320), (420, 345), (680, 365), (930, 392), (1160, 380), (1340, 352), (1580, 315)):
        _mountain(p, x, top, (SHORE - top) * 1.9, near, mix(near, horizon, 0.45), snowy=False)
    forest = mix(zenith, "#17443F", 0.65)
    for x in range(0, WIDTH, 9):
        _pine(p, x, SHORE + 2, dice.uniform(16, 40), forest)
    _tarn(p, dice, zenith, horizon)
    _castle(p, 470, 456, mix(zenith, NIGHT, 0.45))
    _banks(p, dice, mix(zenith, "#0C1F22", 0.75))
    return p


def hero_picture(hero, zenith, horizon):
    p, centre, colour = vale(zenith, horizon), (WIDTH / 2, 262), hero.colours.split()[0]
    _glow(p, centre, 330, lighter(colour, 0.4), 0.8)
    p.disc(168, INK, at=centre).disc(160, p.fade(darker(colour, 0.3), darker(colour, 0.8), 420, 100),
                                     p.fade(lighter(GOLD, 0.5), darker(GOLD, 0.25), 420, 100), 9, at=centre)
    return p.disc(146, "none", GOLD, 1.5, at=centre).glyph(hero.glyph, 226, at=centre).svg()


def crest(lit):
    """A peak mirrored in its tarn, under a star."""
    p, outline = Picture(256, 256), "M128 14L226 40V122Q226 204 128 244Q30 204 30 122V40Z"
    shine = 0.4 if lit else 0
    p.shape("path", "none", INK, 18, d=outline)
    p.shape("path", p.fade(lighter(DUSK[0], shine), lighter(DUSK[1], shine), 160, 30), d=outline)
    p.polygon([(34, 150), (78, 96), (118, 150)], "#4C5590").polygon([(140, 150), (182, 102), (222, 150)], "#4C5590")
    p.polygon([(66, 150), (128, 72), (190, 150)], "#2C3868")
    p.polygon([(128, 72), (150, 100), (137, 96), (128, 108), (118, 96), (106, 100)], CREAM)
    p.shape("path", p.fade("#3FA3B0", "#16485A", 240, 150), d="M33 150H223Q208 212 128 244Q48 212 33 150Z")
    for row, half in enumerate((52, 38, 24, 10)):
        p.shape("rect", CREAM, x=128 - half, y=162 + row * 14, width=2 * half, height=5, rx=2.5, opacity=0.6)
    p.polygon([(128, 32), (132, 44), (144, 48), (132, 52), (128, 64), (124, 52), (112, 48), (124, 44)], "#FFE9A8")
    return p.shape("path", "none", p.metal(lighter(GOLD, shine)), 10, d=outline).svg()


def bake(out):
    out.asset("title/vale.svg", vale(*DUSK).svg())
    out.asset("title/crest.svg", crest(lit=False))
    out.asset("title/crest-lit.svg", crest(lit=True))
    heroes = {hero.number("id"): hero for hero in read_rows("tables/heroes.txt")}
    for number, (hero, sky) in enumerate(LOADING.items(), 1):
        out.asset(f"icon/Img_load_{number}.svg", hero_picture(heroes[hero], *sky))
