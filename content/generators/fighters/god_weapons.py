"""The eight god weapons as their window shows them, and what their skills look like on the field."""

from kit.lowpoly.gltf import glb
from kit.lowpoly.markup import fading, node, particles, tag
from kit.lowpoly.palettes import ELEMENTS
from kit.lowpoly.props import GOLD
from kit.lowpoly.shapes import gem, glowing, hoop

from . import weapons

HEIGHT = 2.5
FIRST_SKILL = 90012
GOD_WEAPONS = [(weapons.greatsword, "fire"), (weapons.hammer, "storm"), (weapons.bow, "nature"), (weapons.staff, "frost"),
               (weapons.spear, "holy"), (weapons.greataxe, "earth"), (weapons.scythe, "shadow"), (weapons.sickle, "blood")]


def _mesh(shape, element):
    mesh = shape(dict(main=element.deep, trim=GOLD, glow=glowing(element.bright))).turn(y=90)
    low, high = mesh.bounds()
    mesh = mesh.move(*(-(a + b) / 2 for a, b in zip(low, high))).scale(HEIGHT / (high[1] - low[1])).turn(z=-12)
    orbit = hoop(0.8, 0.04, glowing(element.bright), 20) + gem(0.09, 0.28, glowing(element.deep)).move(z=0.8).around(4)
    return mesh + orbit.turn(x=14).move(y=-0.3)


def bake(out):
    for index, (shape, name) in enumerate(GOD_WEAPONS):
        element, weapon = ELEMENTS[name], f"weapon{index + 1}"
        out.asset(f"models/{weapon}.glb", glb(_mesh(shape, element)))
        model = node("model", tag("MeshRenderer", model=f"models/{weapon}", outline=0.02),
                     particles("glow", fading(element.deep, "50"), 3, 2, count=2, loop=True, glow=1),
                     particles("spark", fading(element.bright), 0.2, 1.6, count=10, loop=True, area=(0.7, 1, 0.7),
                               velocity=(0, 0.4, 0), glow=0.6), position=(0, 0.75, 0))
        out.asset(f"prefabs/godweapon/{weapon}.xml", node(weapon, model))
        strikes = [tag("EffectOnAnimation", skill=slot, skillId=FIRST_SKILL + 10 * index, step=0, onTarget=True,
                       link="foot", effect=f"FX/finisher_{name}", audio=name) for slot in ("active", "ko")]
        out.asset(f"fx/VM_{FIRST_SKILL + 10 * index}.xml", node("VMFX", *strikes))
