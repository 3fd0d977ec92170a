"""The map of the campaign: an island for each chapter, the lake under them, and the layout that places them."""
import math
import random
from xml.sax.saxutils import quoteattr

from kit.sources import read_rows
from kit.tiles import darker, lighter

from .hub.shapes import cone, line, oval, path, ramp, svg

INPUTS = ["tables/chapters.txt", "generators/hub/shapes.py"]
CELLS = 26
WIDTH, HEIGHT = 1160, 540
ISLAND = 236, 176
COLUMNS = 5


def place(index, count):
    """From the map's centre, y up: a road that winds upward from the bottom left."""
    row, column = divmod(index, COLUMNS)
    rows = math.ceil(count / COLUMNS)
    across = column if row % 2 == 0 else COLUMNS - 1 - column
    return (across - 2) * 222, round((row + 0.5 - rows / 2) * 460 / rows + (22 if index % 2 == row % 2 else -22) - 4)


def coast(radii, scale, drop=0):
    points = [(math.cos(2 * math.pi * i / len(radii)) * r * 108 * scale,
               math.sin(2 * math.pi * i / len(radii)) * r * 70 * scale + drop) for i, r in enumerate(radii)]
    middles = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(points, points[1:] + points[:1])]
    curves = "".join(f"Q{x:.1f} {y:.1f} {mx:.1f} {my:.1f}" for (x, y), (mx, my) in zip(points, middles))
    return f"M{middles[-1][0]:.1f} {middles[-1][1]:.1f}{curves}Z"


def island(chapter):
    dice = random.Random(chapter.name)
    radii = [dice.uniform(0.8, 1.04) for _ in range(14)]
    body = (path(coast(radii, 1.07, 7), "#BFE6F0", 0.35) + path(coast(radii, 1, 8), "#5A4028")
            + path(coast(radii, 1), "#E2CE98") + path(coast(radii, 0.92), chapter.colour)
            + path(coast(radii, 0.6, -6), lighter(chapter.colour, 0.2), 0.6))
    trees = [(side * dice.uniform(40, 74), dice.uniform(-24, 14)) for side in (-1, 1) * 4]
    for x, y in sorted(trees, key=lambda tree: tree[1]):
        body += cone(x, y, dice.uniform(14, 20), dice.uniform(20, 30), darker(chapter.colour, 0.3))
    return svg(-ISLAND[0] / 2, -ISLAND[1] / 2, *ISLAND, body + oval(0, 6, 38, 9, "#141030", 0.25))


def lake(count):
    dice = random.Random(count)
    body = ramp("water", -HEIGHT / 2, HEIGHT / 2, "#27507A", "#2F7596")
    body += path(f"M{-WIDTH / 2} {-HEIGHT / 2}h{WIDTH}v{HEIGHT}h{-WIDTH}Z", "url(#water)")
    for _ in range(90):
        x, y = dice.randint(-WIDTH // 2, WIDTH // 2), dice.randint(-HEIGHT // 2, HEIGHT // 2)
        body += line(f"M{x} {y}q6 -6 12 0q6 6 12 0", "#BFE6F0", 1.6, 0.2)
    stops = [place(index, count) for index in range(count)]
    for (ax, ay), (bx, by) in zip(stops, stops[1:]):
        body += "".join(oval(ax + (bx - ax) * i / 16, -ay - (by - ay) * i / 16, 4, 4, "#F7ECD2") for i in range(16))
    return svg(-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT, body)


def cell(index, chapters):
    if index >= len(chapters):
        return f'<use template="chapter-island" name="Image ({index})" active="false"/>'
    x, y = place(index, len(chapters))
    point = "ui/dot-green" if index == 0 else "ui/knob"
    return (f'<use template="chapter-island" name="Image ({index})" at="{x} {y}" sprite="chapters/island_{index}" '
            f'title={quoteattr(chapters[index].name)} landmark="{chapters[index].glyph}" point="{point}"/>')


def bake(out):
    chapters = read_rows("tables/chapters.txt")
    for index, chapter in enumerate(chapters):
        out.asset(f"chapters/island_{index}.svg", island(chapter))
    out.asset("chapters/lake.svg", lake(len(chapters)))
    cells = "\n".join(cell(index, chapters) for index in range(CELLS))
    out.asset("layouts/events/ChapterMap.xml", f'<image sprite="chapters/lake" size="{WIDTH} {HEIGHT}">\n{cells}\n</image>')
