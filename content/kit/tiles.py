"""Draws icons as SVG, with nothing but paths, gradients and transforms. A style takes a glyph and a colour."""
import math

from .glyphs import glyphs

CREAM, GOLD, INK, NIGHT = "#F7ECD2", "#E9C46A", "#1A1420", "#111627"
STYLES = {}


def draw(style, glyph="", colour=""):
    return STYLES[style](glyph, colour or CREAM)


def style(function):
    STYLES[function.__name__] = function
    return function


def mix(colour, other, amount):
    channels = [(int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in channels)


def lighter(colour, amount):
    return mix(colour, "#FFFFFF", amount)


def darker(colour, amount):
    return mix(colour, INK, amount)


def _deep(colour):
    """The colour, darkened if a cream glyph would not stand out on it."""
    brightness = sum(int(colour[i:i + 2], 16) * weight for i, weight in ((1, 0.3), (3, 0.6), (5, 0.1)))
    return darker(colour, min(max((brightness - 125) / 240, 0), 0.5))


class Picture:

    def __init__(self, width=128, height=128):
        self.width, self.height = width, height
        self.gradients, self.shapes = [], []

    def fade(self, top, bottom, height=None, start=0):
        """A paint that runs downward over `height`, in the units of the shape that uses it."""
        name = f"g{len(self.gradients)}"
        self.gradients.append(
            f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="0" y1="{start}" x2="0" y2="{height or self.height}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')
        return f"url(#{name})"

    def sheen(self, colour):
        return self.fade(lighter(colour, 0.12), darker(colour, 0.45))

    def metal(self, colour):
        return self.fade(lighter(colour, 0.45), darker(colour, 0.2))

    def shape(self, tag, fill="none", stroke=None, thickness=0, **attributes):
        outline = f' stroke="{stroke}" stroke-width="{thickness}" stroke-linejoin="round"' if stroke else ""
        others = "".join(f' {name}="{value}"' for name, value in attributes.items())
        self.shapes.append(f'<{tag} fill="{fill}"{outline}{others}/>')
        return self

    def box(self, inset, radius, *paint):
        return self.shape("rect", *paint, x=inset, y=inset, rx=radius, width=self.width - 2 * inset,
                          height=self.height - 2 * inset)

    def disc(self, radius, *paint, at=None, **attributes):
        x, y = at or (self.width / 2, self.height / 2)
        return self.shape("circle", *paint, cx=x, cy=y, r=radius, **attributes)

    def polygon(self, points, *paint, **attributes):
        return self.shape("path", *paint, d="M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z", **attributes)

    def glyph(self, name, size, colour=CREAM, at=None, outline=0, opacity=1):
        """A glyph with a soft sheen and a drop shadow; an outline keeps it readable on any ground."""
        if not name:
            return self
        if name not in glyphs():
            raise KeyError(f"there is no glyph '{name}'")
        x, y = at or (self.width / 2, self.height / 2)
        edge = f' stroke="{INK}" stroke-width="{outline * 1024 / size:.0f}" stroke-linejoin="round"' if outline else ""
        layers = [(size * 0.025, f'fill="{INK}"{edge} opacity="{(0.85 if outline else 0.45) * opacity:.2f}"'),
                  (0, f'fill="{self.fade(lighter(colour, 0.5), darker(colour, 0.08), 512)}" opacity="{opacity}"')]
        for drop, paint in layers:
            body = glyphs()[name].replace('fill="currentColor"', paint)
            self.shapes.append(
                f'<g transform="translate({x - size / 2:.1f} {y - size / 2 + drop:.1f}) scale({size / 512:.4f})">{body}</g>'
            )
        return self

    def svg(self):
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
            f'viewBox="0 0 {self.width} {self.height}"><defs>{"".join(self.gradients)}</defs>{"".join(self.shapes)}</svg>\n'
        )


def _ring_points(count, radii, turn=-90):
    angles = (math.radians(turn + 360 * i / count) for i in range(count))
    return [(64 + radii[i % len(radii)] * math.cos(a), 64 + radii[i % len(radii)] * math.sin(a))
            for i, a in enumerate(angles)]


@style
def item(glyph, colour):
    """A coloured glyph on nothing, to lie on a slot or in a line of text."""
    return Picture().glyph(glyph, 108, colour, outline=3).svg()


@style
def portrait(glyph, colour):
    """A pale glyph on nothing; the slot behind it gives the colour."""
    return Picture().glyph(glyph, 108, colour).svg()


@style
def tile(glyph, colour):
    """A glyph on a rounded square."""
    p, colour = Picture(), _deep(colour)
    return p.box(1, 14, p.sheen(colour), darker(colour, 0.7), 2).box(5, 11, "none", lighter(colour, 0.35),
                                                                     2).glyph(glyph, 98).svg()


def _badge(glyph, colour):
    p = Picture()
    return p.disc(63, INK).disc(58, p.sheen(_deep(colour)), p.metal(GOLD), 6).glyph(glyph, 80)


@style
def badge(glyph, colour):
    """A glyph on a gold-rimmed disc."""
    return _badge(glyph, colour).svg()


def _upright_on_map(p, shrink=1.0):
    """The dungeon maps turn their tiles by 45 degrees; a picture turned back by as much stands upright on them."""
    p.shapes = [f'<g transform="rotate(45 64 64) translate(64 64) scale({shrink}) translate(-64 -64)">'
                + "".join(p.shapes) + "</g>"]
    return p.svg()


@style
def map_badge(glyph, colour):
    """A badge that stands upright on a dungeon map."""
    return _upright_on_map(_badge(glyph, colour))


@style
def map_item(glyph, colour):
    """An item glyph on a dark token, upright on a dungeon map; the token keeps it legible on the pale floor."""
    p = Picture()
    return _upright_on_map(p.disc(62, INK, opacity=0.55).glyph(glyph, 92, colour, outline=3))


@style
def crest(glyph, colour):
    """A glyph on a shield."""
    p, outline = Picture(), "M64 5L116 18V62Q116 104 64 123Q12 104 12 62V18Z"
    p.shape("path", "none", INK, 9, d=outline).shape("path", p.sheen(_deep(colour)), p.metal(GOLD), 5, d=outline)
    return p.glyph(glyph, 72, at=(64, 60)).svg()


@style
def slot(glyph, colour):
    """The square ground of an item or a hero."""
    p = Picture()
    p.box(1, 14, p.sheen(colour), darker(colour, 0.75), 2).box(5, 11, "none", lighter(colour, 0.3), 3)
    return _corner_studs(p, glyph).svg()


def _corner_studs(p, glyph):
    for corner in ((13, 13), (115, 13), (13, 115), (115, 115)):
        p.glyph(glyph, 24, GOLD, corner, outline=1.5)
    return p


@style
def round_slot(glyph, colour):
    p = Picture()
    return p.disc(62, p.sheen(colour), darker(colour, 0.75), 2).disc(57, "none", lighter(colour, 0.35),
                                                                     4).glyph(glyph, 80).svg()


@style
def hex_slot(_, colour):
    p = Picture()
    p.polygon(_ring_points(6, [62]), p.sheen(colour), darker(colour, 0.75), 3)
    return p.polygon(_ring_points(6, [55]), "none", lighter(colour, 0.35), 3).svg()


@style
def card(_, colour):
    """The upright ground of a card."""
    p = Picture(128, 176)
    return p.box(1, 12, p.sheen(colour), darker(colour, 0.75), 2).box(6, 8, "none", p.metal(GOLD), 3).svg()


@style
def card_frame(_, colour):
    """An upright border with nothing inside."""
    p = Picture(128, 176)
    return p.box(5, 11, "none", INK, 10).box(5, 11, "none", p.metal(colour), 6).svg()


@style
def frame(glyph, colour):
    """A portrait's border, with the glyph at its corners."""
    p = Picture()
    return _corner_studs(p.box(6, 14, "none", INK, 11).box(6, 14, "none", p.metal(colour), 7), glyph).svg()


@style
def star(_, colour):
    p = Picture()
    return p.polygon([(x, y + 5) for x, y in _ring_points(10, [60, 29])], p.metal(colour), darker(colour, 0.7), 6).svg()


@style
def medal(numeral, colour):
    """A rosette; in place of a glyph it takes the number of strokes of a Roman numeral."""
    p, strokes = Picture(), int(numeral)
    p.polygon(_ring_points(24, [62, 53]), p.metal(colour), darker(colour, 0.7),
              3).disc(42, p.sheen(colour), lighter(colour, 0.5), 3)
    for index in range(strokes):
        x = 64 + (index - (strokes - 1) / 2) * 18
        p.polygon([(x - 6, 42), (x + 6, 42), (x + 6, 86), (x - 6, 86)], CREAM, darker(colour, 0.7), 2)
    return p.svg()


@style
def strip(glyph, colour):
    """A wide band behind a line of text, with the glyph at both ends."""
    p = Picture(640, 80)
    p.box(2, 14, p.sheen(colour), p.metal(GOLD), 3)
    return p.glyph(glyph, 56, at=(48, 40), opacity=0.8).glyph(glyph, 56, at=(592, 40), opacity=0.8).svg()


@style
def row(_, colour):
    """The pale ground of a list row."""
    p = Picture(640, 80)
    return p.box(2, 10, p.fade(mix(colour, CREAM, 0.75), mix(colour, CREAM, 0.45)), darker(colour, 0.2), 2).svg()


def _landscape(width, height, glyph, colour):
    p = Picture(width, height)
    p.box(0, 0, p.fade(mix(colour, NIGHT, 0.55), mix(colour, "#FFD9A8", 0.55), height * 0.75))
    p.disc(height * 0.13, "#FFF3D0", at=(width * 0.8, height * 0.3), opacity=0.8)
    phase = sum(glyph.encode())
    for layer, (base, rise, peaks) in enumerate([(0.66, 0.3, 9), (0.76, 0.17, 13), (0.88, 0.05, 7)]):
        ridge = [(width * i / peaks,
                  height * (base - rise * (i % 2) * (0.65 + 0.35 * math.sin(phase + i * 2.3 + layer))))
                 for i in range(peaks + 1)]
        p.polygon(ridge + [(width, height), (0, height)], mix(colour, NIGHT, 0.2 + 0.25 * layer))
    return p.glyph(glyph, min(width, height) * 0.62, at=(width / 2, height * 0.56), outline=height / 200).svg()


@style
def scene(glyph, colour):
    """A glyph standing in a landscape."""
    return _landscape(512, 288, glyph, colour)


@style
def backdrop(glyph, colour):
    """A landscape as large as the screen."""
    return _landscape(1280, 720, glyph, colour)


@style
def poster(glyph, colour):
    """An upright landscape."""
    return _landscape(256, 352, glyph, colour)
