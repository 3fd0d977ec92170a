"""Draws the interface kit's pictures, "ui/NAME". The white ones are meant to be tinted."""
import math

INPUTS = []

GOLD = "#E9C46A"
INK = "#1A1410"


def svg(width, height, body, border=None):
    sliced = f' data-slice="{border}"' if border else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}"{sliced}>{body}</svg>')


def ramp(name, top, bottom, height):
    return (f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{height}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def box(side, inset, radius, fill, stroke="none", stroke_width=0, extra=""):
    return (f'<rect x="{inset}" y="{inset}" width="{side - 2 * inset}" height="{side - 2 * inset}" rx="{radius}" '
            f'fill="{fill}" stroke="{stroke}" stroke-width="{stroke_width}" {extra}/>')


def tile(top, bottom, stroke="none", stroke_width=2, radius=10, opacity=1):
    """A rounded box that stretches to any size."""
    body = box(64, stroke_width / 2, radius, "url(#a)" if opacity else "none", stroke, stroke_width,
               f'fill-opacity="{opacity}"')
    return svg(64, 64, ramp("a", top, bottom, 64) + body, radius + 3)


def button(top, bottom, edge):
    return svg(64, 64, ramp("a", top, bottom, 60)
               + '<rect x="1" y="4" width="62" height="60" rx="13" fill="#000" fill-opacity="0.4"/>'
               + f'<rect x="1" y="1" width="62" height="59" rx="12" fill="url(#a)" stroke="{edge}" stroke-width="2"/>'
               + '<rect x="6" y="5" width="52" height="22" rx="8" fill="#fff" fill-opacity="0.2"/>', "16 14 16 17")


def framed(top, bottom):
    """Wood and gold around a sheet."""
    return svg(128, 128, ramp("w", "#7A4E2B", "#46291A", 128) + ramp("s", top, bottom, 128)
               + box(128, 1.5, 16, "url(#w)", GOLD, 2.5) + box(128, 11, 9, "url(#s)", "#2E1B0E", 1.5), 24)


def disc(top, bottom, stroke, stroke_width):
    return svg(64, 64, ramp("a", top, bottom, 64) + f'<circle cx="32" cy="32" r="{32 - stroke_width / 2 - 0.5}" '
               f'fill="url(#a)" stroke="{stroke}" stroke-width="{stroke_width}"/>')


def mark(path):
    return svg(64, 64, f'<path d="{path}" fill="none" stroke="#fff" stroke-width="10" stroke-linecap="round" '
                       'stroke-linejoin="round"/>')


def spikes(count, outer, inner, centre):
    angles = [math.pi * i / count for i in range(2 * count)]
    reach = [outer, inner] * count
    return " ".join(f"{centre + r * math.sin(a):.1f},{centre - r * math.cos(a):.1f}" for a, r in zip(angles, reach))


def glow(shape):
    return svg(128, 128, '<radialGradient id="g" gradientUnits="userSpaceOnUse" cx="64" cy="64" r="64">'
                         '<stop offset="0" stop-color="#fff"/><stop offset="0.45" stop-color="#fff" stop-opacity="0.4"/>'
                         f'<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>{shape}')


PICTURES = {
    "panel": framed("#F7ECD2", "#E6D0A4"),
    "panel-dark": framed("#26304D", "#141A2E"),
    "card": tile("#FFF8E6", "#F1E1BC", "#B8975F"),
    "card-selected": tile("#FFF3C4", "#F7D98A", "#D08A1E", 3),
    "well": tile("#D9C398", "#E0CCA4", "#C2A673", 1.5),
    "plate": tile("#1B2238", "#10152A", "#8A7340", 2, 12, 0.92),
    "pill": tile("#141A2E", "#10152A", "#8A7340", 2, 22, 0.92),
    "sign": tile("#7A4E2B", "#3F2514", GOLD),
    "field": tile("#FFFDF6", "#FFF8E6", "#A58555", 2, 8),
    "tab": tile("#DFC999", "#D2B983", "#9C7C4A"),
    "tab-selected": tile("#2F8F9D", "#1B5A66", GOLD),
    "track": tile("#241A12", "#3A2B1D", "#1A1410", 2, 8),
    "bar": tile("#FFFFFF", "#C4C4C4", "none", 0, 6),
    "box": tile("#FFFFFF", "#FFFFFF", "none", 0),
    "outline": tile("#FFFFFF", "#FFFFFF", "#FFFFFF", 4, 11, 0),
    "button-gold": button("#F6D57C", "#D08A1E", "#5A3A14"),
    "button-teal": button("#3597A6", "#1B5A66", "#12333A"),
    "button-red": button("#D9604F", "#96281D", "#4A140E"),
    "button-grey": button("#A9A9A9", "#6A6A6A", "#333333"),
    "medal": disc("#26304D", "#111627", GOLD, 2.5),
    "medal-red": disc("#D9604F", "#96281D", GOLD, 3.5),
    "knob": disc("#F6D57C", "#D08A1E", "#5A3A14", 4),
    "dot-red": disc("#F0463A", "#D92B20", "#FFFFFF", 6),
    "dot-green": disc("#6FD35A", "#3AA535", "#FFFFFF", 6),
    "circle": disc("#FFFFFF", "#FFFFFF", "none", 0),
    "ring": svg(64, 64, '<circle cx="32" cy="32" r="29" fill="none" stroke="#fff" stroke-width="4"/>'),
    "glow": glow('<rect width="128" height="128" fill="url(#g)"/>'),
    "rays": glow(f'<polygon points="{spikes(14, 64, 20, 64)}" fill="url(#g)"/>'),
    "star": svg(64, 64, ramp("a", "#FFE9A0", "#E09A1E", 64) + f'<polygon points="{spikes(5, 29, 13.5, 32)}" '
                f'transform="translate(0 3)" fill="url(#a)" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'),
    "cross": mark("M17 17 47 47M47 17 17 47"),
    "check": mark("M12 34 26 48 52 17"),
    "plus": mark("M32 13V51M13 32H51"),
    "minus": mark("M13 32H51"),
    "left": mark("M40 12 20 32 40 52"),
    "right": mark("M24 12 44 32 24 52"),
    "up": mark("M12 40 32 20 52 40"),
    "down": mark("M12 24 32 44 52 24"),
}


def bake(out):
    for name, picture in PICTURES.items():
        out.asset(f"ui/{name}.svg", picture)
