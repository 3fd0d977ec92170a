"""The chat's 64 emoji in one picture with the table that locates them, and the five rocks of the guild mine."""
import math

from kit.tiles import Picture, darker, lighter

INPUTS = []
COLUMNS, CELL = 8, 48
INK = "#4A2A10"


def _line(path, colour=INK, width=2.6):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>'


def _blot(path, colour=INK):
    return f'<path d="{path}" fill="{colour}"/>'


def _dot(x, y, radius, colour=INK):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{colour}"/>'


def _heart(x):
    return _blot(f"M{x} 26C{x - 11} 18 {x - 3} 11 {x} 17C{x + 3} 11 {x + 11} 18 {x} 26Z", "#E0304A")


OPEN = _dot(16, 20, 3) + _dot(32, 20, 3)
SHUT = _line("M12 20Q16 24 20 20M28 20Q32 24 36 20")
EYES = {
    "open": OPEN,
    "merry": _line("M12 21Q16 14 20 21M28 21Q32 14 36 21"),
    "shut": SHUT,
    "wink": _dot(16, 20, 3) + _line("M28 20Q32 16 36 20"),
    "wide": "".join(_dot(x, 19, 5.5, "#FFFFFF") + _dot(x, 19, 2.4) for x in (16, 32)),
    "angry": OPEN + _line("M11 13L21 17M37 13L27 17"),
    "sad": OPEN + _line("M11 16L19 12M37 16L29 12"),
    "tears": SHUT + _line("M13 25V37M35 25V37", "#4FB4F0", 4.5),
    "squeezed": _line("M12 16L19 20L12 23M36 16L29 20L36 23"),
    "crossed": _line("M13 16L19 23M19 16L13 23M29 16L35 23M35 16L29 23"),
    "hearts": _heart(15) + _heart(33),
    "shades": _blot("M7 15H41V19Q40 26 33 26Q26 26 25 19H23Q22 26 15 26Q8 26 7 19Z", "#22222C"),
}
MOUTHS = {
    "smile": _line("M15 30Q24 39 33 30"),
    "laugh": _blot("M13 28H35Q34 40 24 40Q14 40 13 28Z") + _blot("M15 29H33L32 32H16Z", "#FFFFFF"),
    "frown": _line("M17 36Q24 29 31 36"),
    "flat": _line("M17 33H31"),
    "round": _dot(24, 34, 4.5),
    "smirk": _line("M19 34Q28 36 33 29"),
    "tongue": _blot("M20 32H29V37Q24.5 44 20 37Z", "#F0607A") + _line("M15 30Q24 35 33 30"),
    "wavy": _line("M15 34L19 31L24 35L29 31L33 34"),
}
FACES = """open-smile merry-laugh wink-smile open-laugh merry-smile hearts-smile shades-smile squeezed-laugh
    wink-tongue wide-flat open-tongue squeezed-tongue hearts-laugh shades-smirk shut-smile open-smirk
    open-flat shut-flat wide-round open-round shut-round wide-wavy sad-frown sad-wavy
    tears-frown tears-round tears-laugh crossed-round crossed-tongue angry-flat angry-frown angry-laugh""".split()
THINGS = """thumb-down:#FFC94A thumb-up:#FFC94A hearts:#F0506A clover:#58B84A broken-heart:#F0506A fist:#FFC94A
    biceps:#FFC94A prayer:#FFC94A crossed-swords:#C8D2E2 bordered-shield:#5C94E0 pocket-bow:#C8904A fairy-wand:#C080F0
    crown:#FFD25E trophy-cup:#FFD25E cut-diamond:#7FD8FF two-coins:#FFD25E open-treasure-chest:#D89A4A present:#F0607A
    flame:#FF8A3A snowflake-1:#9ADCFF power-lightning:#FFE04A flat-star:#FFD25E moon:#D8D0FF sun:#FFC03A
    beer-stein:#E8B04A chicken-leg:#D8884A cake-slice:#F8A8C0 rose:#F0506A death-skull:#E8E4D8 ghost:#D8E4F8
    dragon-head:#6CC04A war-pick:#B9C2D6""".split()
ROCKS = ["#8C8A94", "#9A8672", "#7C8896", "#A09078", "#80786E"]


def _face(picture, name, x, y):
    eyes, mouth = name.split("-")
    skin = "#F2784A" if eyes == "angry" else "#FFCB3D"
    picture.disc(21, picture.fade(lighter(skin, 0.35), skin, y + CELL, y), darker(skin, 0.4), 1.6,
                 at=(x + CELL / 2, y + CELL / 2))
    picture.shapes.append(f'<g transform="translate({x} {y})">{EYES[eyes]}{MOUTHS[mouth]}</g>')


def _rock(index, colour):
    """A boulder of facets around a flat top, lit from above."""
    picture = Picture(96, 84)
    turns = [index + corner * math.tau / 7 + 0.25 * math.sin(corner * 5 + index * 3) for corner in range(7)]
    rim = [(48 + 47 * math.cos(turn), 42 + 41 * math.sin(turn)) for turn in turns]
    top = [(44 + 25 * math.cos(turn), 35 + 20 * math.sin(turn)) for turn in turns]
    picture.polygon(rim, colour, darker(colour, 0.55), 3)
    for corner, turn in enumerate(turns):
        light = -math.sin(turn + 1) * 0.28
        picture.polygon([rim[corner], rim[corner - 6], top[corner - 6], top[corner]],
                        lighter(colour, light) if light > 0 else darker(colour, -light))
    return picture.polygon(top, lighter(colour, 0.16)).svg()


def bake(out):
    atlas = Picture(COLUMNS * CELL, COLUMNS * CELL)
    table = ["name\ttag\tframes\tx\ty\tsize"]
    for number, entry in enumerate(FACES + THINGS):
        row, column = divmod(number, COLUMNS)
        name, _, colour = entry.partition(":")
        if colour:
            atlas.glyph(name, CELL - 8, colour, at=((column + 0.5) * CELL, (row + 0.5) * CELL), outline=1.4)
        else:
            _face(atlas, name, column * CELL, row * CELL)
        table.append(f"{name}\t[{number}]\t1\t{column / COLUMNS}\t{1 - (row + 1) / COLUMNS}\t{1 / COLUMNS}")
    out.asset("emoji_atlas.svg", atlas.svg())
    out.asset("emoji.txt", "\n".join(table) + "\n")
    for index, colour in enumerate(ROCKS):
        out.asset(f"icon/mine_rock{index}.svg", _rock(index, colour))
