"""Puts a figure together: a skeleton, and a mesh whose faces are bound to its bones."""

from typing import NamedTuple

from kit.lowpoly.gltf import Bone
from kit.lowpoly.props import BONE
from kit.lowpoly.shapes import Mesh, ball, box, cone, cylinder, darker, glowing, join, lathe, lighter, tube

from . import parts
from .weapons import ARMAMENTS


class Figure(NamedTuple):
    mesh: Mesh
    bones: list
    style: str
    footprint: float
    floats: bool = False

    def scaled(self, k):
        bones = [bone._replace(at=tuple(v * k for v in bone.at)) for bone in self.bones]
        return self._replace(mesh=self.mesh.scale(k), bones=bones, footprint=self.footprint * k)

    @property
    def height(self):
        """To the top of the head, or most of the way up a hat; weapons and wings do not count."""
        top = self.mesh.keep(lambda face: face.bone in ("Root", "Body", "Head")).bounds()[1][1]
        return top * 0.94


class Build(NamedTuple):
    legs: float
    torso: tuple  # Width, height and depth.
    head: float
    arm: float
    limb: float  # Thickness of arms and legs.
    footprint: float


BUILDS = {
    "small": Build(0.36, (0.56, 0.52, 0.42), 0.86, 0.42, 0.19, 1.1),
    "slim": Build(0.62, (0.66, 0.72, 0.46), 0.88, 0.56, 0.21, 1.2),
    "robed": Build(0.6, (0.68, 0.72, 0.5), 0.88, 0.54, 0.23, 1.2),
    "sturdy": Build(0.55, (0.84, 0.78, 0.58), 0.9, 0.58, 0.26, 1.3),
    "broad": Build(0.56, (1.06, 0.9, 0.7), 0.9, 0.66, 0.31, 1.5),
    "huge": Build(0.62, (1.36, 1.2, 0.92), 0.92, 0.9, 0.42, 1.8),
}
FLAGS = ("bare-arms", "bare-chest", "barefoot")


def _skeleton(hips, neck, shoulder, hand, leg, wing, tail):
    bones = [Bone("Root", "", (0, 0, 0)), Bone("Body", "Root", hips), Bone("Head", "Body", neck),
             Bone("Tail", "Body", tail)]
    for side, sign in (("R", 1), ("L", -1)):
        for name, parent, (x, y, z) in (("Arm", "Body", shoulder), ("Hand", "Arm" + side, hand), ("Leg", "Root", leg),
                                        ("Wing", "Body", wing)):
            bones.append(Bone(name + side, parent, (x * sign, y, z)))
    return bones


def _both(mesh, limb):
    return mesh.on(limb + "R") + mesh.mirrored().on(limb + "L")


def _worn(words, palette):
    """The meshes of the named parts, by slot."""
    slots = {slot: Mesh() for slot in ("head", "body", "tail", "wing", "shoulder")}
    for word in words:
        name, _, colour = word.partition(":")
        if name in FLAGS:
            continue
        if name not in parts.PARTS:
            raise ValueError(f"no part '{name}'")
        part = parts.PARTS[name]
        colour = colour or part.colour
        slots[part.slot] += part.make(palette.get(colour, colour), palette)
    return slots


def biped(body, weapon, words, palette):
    build, worn, armament = BUILDS[body], _worn(words, palette), ARMAMENTS[weapon]
    (width, height, depth), limb, main = build.torso, build.limb, palette["main"]
    neck = build.legs + height
    shoulder = (width / 2 + limb * 0.35, neck - limb * 0.65, 0)
    hand = (shoulder[0], shoulder[1] - build.arm, 0)
    wing = (0.1, neck - 0.25, -depth / 2)
    chest = palette["skin"] if "bare-chest" in words else main
    sleeve = palette["skin"] if "bare-arms" in words or "bare-chest" in words else darker(main, 0.12)
    fist = main if weapon == "none" else palette["skin"]
    foot = darker(fist, 0.1) if "barefoot" in words else "#4a3524"

    def on_torso(mesh):
        return mesh.scale(width, height, depth).move(y=build.legs)

    mesh = on_torso(box(0.88, 1.06, 0.88, chest, 0.13, taper=1.14).move(y=0.47) + worn["body"]).on("Body")
    mesh += on_torso(worn["tail"]).on("Tail")
    mesh += worn["head"].move(y=0.42).scale(build.head).move(y=neck).on("Head")
    mesh += _both(worn["wing"].scale(0.5 + height * 0.7).move(*wing), "Wing")
    arm = box(limb * 1.1, build.arm, limb * 1.1, sleeve, 0.05, taper=0.85).move(y=0.08 - build.arm / 2)
    mesh += _both((arm + worn["shoulder"].scale(0.45 + limb * 2.2)).move(*shoulder), "Arm")
    mesh += _both(ball(limb * 0.72, fist, 6, 4).move(*hand), "Hand")
    leg = box(limb * 1.1, build.legs, limb * 1.1, darker(main, 0.4)).move(y=build.legs / 2 + 0.04)
    boot = box(limb * 1.3, limb * 0.95, limb * 1.8, foot, 0.06).move(0, limb * 0.47, limb * 0.22)
    mesh += _both((leg + boot).move(width * 0.24), "Leg")
    if body == "robed":
        mesh += (cylinder(0.56, build.legs, main, top=0.3) +
                 cylinder(0.58, 0.11, palette["trim"], top=0.54)).move(y=0.13).on("Body")
    for held, bone, sign in ((armament.right, "HandR", 1), (armament.left, "HandL", -1)):
        if held:
            mesh += held(palette).scale(0.55 + limb * 1.8).turn(x=90).move(hand[0] * sign, hand[1]).on(bone)

    bones = _skeleton((0, build.legs, 0), (0, neck, 0), shoulder, hand, (width * 0.24, build.legs, 0), wing,
                      (0, neck - 0.1, -depth / 2))
    return Figure(mesh, bones, armament.style, build.footprint, floats="fairy-wings" in words)


def _creature_skeleton(neck):
    return _skeleton((0, 0.7, -0.4), neck, (0.36, 0.65, 0.42), (0.36, 0.2, 0.6), (0.38, 0.65, -0.5), (0.25, 1.25, 0.1),
                     (0, 0.9, -0.75))


def _four_legs(colour, feet):
    leg = box(0.26, 0.6, 0.28, colour, 0.05, taper=1.4).move(y=0.42) + \
        box(0.3, 0.16, 0.38, feet, 0.04).move(0, 0.08, 0.04)
    return _both(leg.move(0.38, 0, 0.42), "Arm") + _both(leg.move(0.4, 0, -0.5), "Leg")


def fourlegs(palette):
    main = palette["main"]
    bristles = join(cone(0.17, 0.5 - 0.05 * i, darker(main, 0.45), 4).turn(x=-25).move(0, 1.35, 0.5 - 0.27 * i)
                    for i in range(5))
    tusk = tube([(0.26, -0.3, 0.55), (0.48, -0.2, 0.75), (0.46, 0.2, 0.85)], [0.09, 0.08, 0], palette["trim"])
    head = parts.head(palette["skin"], palette) + parts.eyes(parts.INK, palette).move(y=0.14) + tusk.pair() + \
        parts.muzzle("#d99a8a", palette).move(0, 0.06, 0.12) + parts.tall_ears(main, palette).scale(1, 0.75, 1)
    mesh = (box(1.1, 1, 1.65, main, 0.26).move(y=0.92) + bristles).on("Body") + \
        head.scale(0.95).move(0, 0.92, 0.95).on("Head")
    mesh += tube([(0, 1.05, -0.8), (0, 1.25, -1.05), (0, 1, -1.15)], 0.05, main, 4).on("Tail")
    return Figure(mesh + _four_legs(darker(main, 0.15), parts.INK), _creature_skeleton((0, 0.95, 0.6)), "beast", 1.8)


def dragon(palette):
    main, trim = palette["main"], palette["trim"]
    trunk = ball(0.62, main).scale(1, 0.92, 1.55).move(y=0.92) + \
        tube([(0, 1, 0.45), (0, 1.45, 0.8), (0, 1.85, 0.85)], [0.45, 0.32, 0.27], main, 6)
    trunk += join(box(width, 0.2, 0.3, palette["skin"], 0.06).move(0, y, z)
                  for width, y, z in ((0.5, 0.75, 0.76), (0.56, 0.95, 0.84), (0.5, 1.15, 0.88), (0.42, 1.35, 0.94)))
    spines = join(cone(0.13, 0.34, trim, 4).turn(x=-25).move(0, y, z)
                  for y, z in ((1.6, 0.5), (1.42, 0.15), (1.4, -0.2), (1.27, -0.55)))
    horn = tube([(0.3, 0.3, -0.1), (0.42, 0.7, -0.45), (0.38, 0.85, -1.05)], [0.17, 0.12, 0], palette["skin"])
    head = parts.head(main, palette) + parts.eyes("#ffe14d!", palette).move(y=0.2) + \
        parts.brows(darker(main, 0.5), palette).move(y=0.17)
    head += box(0.72, 0.34, 0.85, main, 0.09).move(0, -0.12, 0.75) + \
        box(0.6, 0.16, 0.8, palette["skin"], 0.05).turn(x=14).move(0, -0.45, 0.65)
    head += (horn + cone(0.06, 0.2, BONE, 4).turn(x=180).move(0.25, -0.26, 1.02)).pair()
    tail = tube([(0, 0.9, -0.7), (0, 0.6, -1.35), (0.2, 0.55, -1.85), (0.3, 0.9, -2.2)], [0.36, 0.24, 0.14, 0.05], main,
                6)
    mesh = (trunk + spines).on("Body") + head.scale(0.72).move(0, 2, 0.95).on("Head")
    mesh += (tail + cone(0.18, 0.45, trim, 4).turn(x=-35).move(0.3, 0.85, -2.17)).on("Tail")
    mesh += _both(parts.bat_wings("#e0782e", palette).turn(z=18, y=15).scale(1.4).move(0.25, 1.3, 0.15), "Wing")
    return Figure(mesh + _four_legs(darker(main, 0.1), palette["skin"]), _creature_skeleton((0, 1.7, 0.85)), "beast",
                  1.9)


def blob(palette):
    drop = lathe([(0.6, 0), (0.85, 0.25), (0.8, 0.65), (0.5, 1.05), (0.16, 1.3), (0, 1.58)], palette["main"], 10)
    drop = drop.paint(lambda f: palette["trim"] if f.centre[1] < 0.2 else palette["skin"]
                      if f.centre[1] > 1.05 else None)
    face = parts.eyes(parts.INK, palette).scale(1.35).move(0, 0.68, 0.12) + \
        box(0.24, 0.08, 0.1, parts.INK).move(0, 0.38, 0.78)
    return Figure((drop + face).on("Root"), _creature_skeleton((0, 1, 0.2)), "beast", 1.5)


def floating(palette):
    main = palette["main"]
    flame = tube([(0, 2, 0), (0, 2.35, -0.15), (0, 2.6, -0.5)], [0.36, 0.2, 0], glowing(lighter(main, 0.6)), 6)
    mesh = (ball(0.58, palette["skin"], 10, 6).move(y=1.62) + flame +
            parts.eyes("#27507a", palette).scale(1.15).move(y=1.65)).on("Head")
    mesh += tube([(0, 1.45, 0), (0, 0.95, -0.08), (0, 0.55, -0.35), (0, 0.5, -0.85)], [0.5, 0.42, 0.22, 0], main,
                 8).on("Body")
    mesh += _both(cone(0.17, 0.55, main, 5).turn(x=180).move(0.5, 1.25), "Arm")
    bones = _skeleton((0, 1, 0), (0, 1.3, 0), (0.5, 1.25, 0), (0.5, 0.8, 0), (0.2, 0.5, 0), (0, 1.2, 0), (0, 1, -0.3))
    return Figure(mesh, bones, "staff", 1.2, floats=True)


CREATURES = {"fourlegs": fourlegs, "dragon": dragon, "blob": blob, "floating": floating}
