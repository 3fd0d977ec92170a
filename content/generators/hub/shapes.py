"""Flat shapes as SVG, y down."""


def svg(left, top, width, height, body, scale=1):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * scale:g}" height="{height * scale:g}" '
            f'viewBox="0 0 {width} {height}"><g transform="translate({-left} {-top})">{body}</g></svg>')


def ramp(name, top, bottom, *colours):
    stops = "".join(f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{c}"/>' for i, c in enumerate(colours))
    return (f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="0" y1="{top}" x2="0" y2="{bottom}">'
            f'{stops}</linearGradient>')


def path(outline, fill, opacity=1):
    return f'<path d="{outline}" fill="{fill}" fill-opacity="{opacity}"/>'


def line(outline, colour, width, opacity=1):
    return (f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-opacity="{opacity}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def poly(points, fill, opacity=1):
    return path("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z", fill, opacity)


def rect(left, top, width, height, fill, opacity=1):
    return path(f"M{left} {top}h{width}v{height}h{-width}Z", fill, opacity)


def oval(x, y, rx, ry, fill, opacity=1):
    return f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}" fill-opacity="{opacity}"/>'


def arch(x, base, width, height, fill, opacity=1):
    r = width / 2
    return path(f"M{x - r} {base}v{r - height}a{r} {r} 0 0 1 {width} 0v{height - r}Z", fill, opacity)


def cone(x, base, width, height, fill):
    """A triangle whose right half is in shade."""
    top = (x, base - height)
    return (poly([(x - width / 2, base), top, (x + width / 2, base)], fill)
            + poly([(x + width / 12, base), top, (x + width / 2, base)], "#141030", 0.25))
