"""Flat-shaded, vertex-coloured shapes that add up to models.

Axes are the game's: x right, y up, z forward. Angles are degrees. Colours are "#rrggbb"; one that ends in "!" glows,
which means that light and shade leave it alone. Every operation answers a new mesh:

    tree = cylinder(0.2, 1, "#6b4426") + cone(1, 2, "#2f6b45").move(y=0.8)
"""

import math
from typing import NamedTuple


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def times(a, k):
    return (a[0] * k, a[1] * k, a[2] * k)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def unit(a):
    return times(a, 1 / (math.sqrt(dot(a, a)) or 1))


def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def mix(a, b, t):
    """The colour a share t of the way from a to b; it glows when a does."""
    t = min(1, max(0, t))
    return "#%02x%02x%02x" % tuple(round(p + (q - p) * t) for p, q in zip(rgb(a), rgb(b))) + a[7:]


def darker(colour, t=0.25):
    return mix(colour, "#14101f", t)


def lighter(colour, t=0.25):
    return mix(colour, "#ffffff", t)


def glowing(colour):
    return colour[:7] + "!"


class Face(NamedTuple):
    points: tuple
    colour: str
    bone: str = ""

    @property
    def normal(self):
        a, b, c = self.points
        return unit(cross(sub(b, a), sub(c, a)))

    @property
    def centre(self):
        a, b, c = self.points
        return times(add(add(a, b), c), 1 / 3)


class Mesh:
    def __init__(self, faces=()):
        self.faces = list(faces)

    def __add__(self, other):
        return Mesh(self.faces + other.faces)

    def warp(self, move_point, flip=False):
        step = -1 if flip else 1
        return Mesh(Face(tuple(map(move_point, f.points[::step])), f.colour, f.bone) for f in self.faces)

    def move(self, x=0, y=0, z=0):
        return self.warp(lambda p: (p[0] + x, p[1] + y, p[2] + z))

    def scale(self, x, y=None, z=None):
        y, z = (x, x) if y is None else (y, z)
        return self.warp(lambda p: (p[0] * x, p[1] * y, p[2] * z), flip=x * y * z < 0)

    def turn(self, x=0, y=0, z=0):
        """Turns about z, then x, then y, as a node's angles do."""
        (sx, cx), (sy, cy), (sz, cz) = ((math.sin(math.radians(a)), math.cos(math.radians(a))) for a in (x, y, z))

        def turned(p):
            px, py = p[0] * cz - p[1] * sz, p[0] * sz + p[1] * cz
            py, pz = py * cx - p[2] * sx, py * sx + p[2] * cx
            return (px * cy + pz * sy, py, pz * cy - px * sy)

        return self.warp(turned)

    def mirrored(self):
        return self.scale(-1, 1, 1)

    def pair(self):
        """This and its mirror image across x = 0."""
        return self + self.mirrored()

    def around(self, count, start=0):
        """Copies spread evenly about the y axis."""
        return join(self.turn(y=start + 360 * i / count) for i in range(count))

    def on(self, bone):
        """Binds the faces that have no bone yet."""
        return Mesh(Face(f.points, f.colour, f.bone or bone) for f in self.faces)

    def paint(self, colour_of):
        """Recolours each face by colour_of(face); None keeps its colour."""
        return Mesh(Face(f.points, colour_of(f) or f.colour, f.bone) for f in self.faces)

    def keep(self, wanted):
        return Mesh(filter(wanted, self.faces))

    def rough(self, amount, rng):
        """Shifts every corner a little, without opening seams."""
        shifts = {}

        def shifted(p):
            key = tuple(round(v, 4) for v in p)
            if key not in shifts:
                shifts[key] = tuple(rng.uniform(-amount, amount) for _ in range(3))
            return add(p, shifts[key])

        return self.warp(shifted)

    def bounds(self):
        axes = list(zip(*(p for f in self.faces for p in f.points)))
        return tuple(map(min, axes)), tuple(map(max, axes))


def join(meshes):
    return Mesh(face for mesh in meshes for face in mesh.faces)


def polygon(points, colour):
    """A one-sided convex face."""
    faces = []
    for b, c in zip(points[1:], points[2:]):
        area = cross(sub(b, points[0]), sub(c, points[0]))
        if dot(area, area) > 1e-14:
            faces.append(Face((points[0], b, c), colour))
    return Mesh(faces)


def solid(mesh):
    """Turns a closed mesh right side out."""
    volume = sum(dot(f.points[0], cross(f.points[1], f.points[2])) for f in mesh.faces)
    return mesh if volume >= 0 else mesh.warp(lambda p: p, flip=True)


def loft(rings, colour):
    """A closed skin over rings of equally many points."""
    parts = [polygon(rings[0][::-1], colour), polygon(rings[-1], colour)]
    for low, high in zip(rings, rings[1:]):
        parts += [polygon([low[i - 1], low[i], high[i], high[i - 1]], colour) for i in range(len(low))]
    return solid(join(parts))


def circle(radius, y, sides):
    angles = (2 * math.pi * (i + 0.5) / sides for i in range(sides))
    return [(radius * math.sin(a), y, radius * math.cos(a)) for a in angles]


def lathe(profile, colour, sides=8):
    """Spins (radius, height) pairs about the y axis."""
    return loft([circle(radius, y, sides) for radius, y in profile], colour)


def cylinder(radius, height, colour, sides=8, top=None):
    """Stands on y = 0."""
    return lathe([(radius, 0), (radius if top is None else top, height)], colour, sides)


def cone(radius, height, colour, sides=6):
    return cylinder(radius, height, colour, sides, top=0)


def ball(radius, colour, sides=8, bands=5):
    """Centred on the origin."""
    angles = (math.pi * i / bands for i in range(bands + 1))
    return lathe([(radius * math.sin(a), -radius * math.cos(a)) for a in angles], colour, sides)


def dome(radius, colour, sides=8):
    return lathe([(radius * math.cos(a), radius * math.sin(a)) for a in (0, 0.5, 1.0, math.pi / 2)], colour, sides)


def gem(radius, height, colour, sides=4):
    """Two cones base to base, centred on the origin."""
    return lathe([(0, -height / 2), (radius, 0), (0, height / 2)], colour, sides)


def box(width, height, depth, colour, bevel=0, taper=1):
    """Centred on the origin; taper scales the top."""

    def ring(y, inset):
        k = 1 + (taper - 1) * (y / height + 0.5)
        w, d = width / 2 * k - inset, depth / 2 * k - inset
        if not bevel:
            return [(w, y, d), (w, y, -d), (-w, y, -d), (-w, y, d)]
        b = min(bevel - inset / 2, w, d)
        half = [(w - b, d), (w, d - b), (w, b - d), (w - b, -d)]
        return [(x, y, z) for x, z in half] + [(-x, y, -z) for x, z in half]

    h = height / 2
    levels = [(-h, bevel), (bevel - h, 0), (h - bevel, 0), (h, bevel)] if bevel else [(-h, 0), (h, 0)]
    return loft([ring(y, inset) for y, inset in levels], colour)


def plate(outline, thickness, colour, hub=None):
    """A blade, leaf or wing: an (x, y) outline with sharp edges, thickest at the hub, which must see every corner."""
    hx, hy = hub or (sum(axis) / len(outline) for axis in zip(*outline))
    edge = [(x, y, 0) for x, y in outline]
    return loft([[(hx, hy, -thickness / 2)] * len(edge), edge, [(hx, hy, thickness / 2)] * len(edge)], colour)


def slab(outline, thickness, colour):
    """A convex (x, y) outline, extruded along z."""
    return loft([[(x, y, z) for x, y in outline] for z in (-thickness / 2, thickness / 2)], colour)


def tube(path, radii, colour, sides=5):
    """A horn, tail or limb through the points of path; radii is one number or one for each point."""
    radii = radii if isinstance(radii, (list, tuple)) else [radii] * len(path)
    rings, side = [], (0.8, 0.13, 0.58)
    for i, (point, radius) in enumerate(zip(path, radii)):
        ahead = unit(sub(path[min(i + 1, len(path) - 1)], path[max(i - 1, 0)]))
        up = unit(cross(ahead, side))
        side = cross(up, ahead)
        rings.append([add(point, add(times(side, x), times(up, z))) for x, _, z in circle(radius, 0, sides)])
    return loft(rings, colour)


def hoop(radius, thickness, colour, sides=12):
    """A ring lying flat."""
    t = thickness / 2
    profile = [(radius, -t), (radius + t, 0), (radius, t), (radius - t, 0), (radius, -t)]
    rings = [circle(r, y, sides) for r, y in profile]
    return solid(join(polygon([low[i - 1], low[i], high[i], high[i - 1]], colour)
                      for low, high in zip(rings, rings[1:]) for i in range(sides)))


def disc(radius, colour, sides=12, hole=0):
    """A flat patch on y = 0, seen from above."""
    outer, inner = circle(radius, 0, sides), circle(hole, 0, sides)
    return join(polygon([inner[i - 1], outer[i - 1], outer[i], inner[i]], colour) for i in range(sides))
