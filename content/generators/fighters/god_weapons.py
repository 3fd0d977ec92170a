"""The eight god weapons as their window shows them, and what their skills look like on the field."""

from kit.lowpoly.gltf import glb
from kit.lowpoly.markup import fading, node, particles, tag
from kit.lowpoly.palettes import ELEMENTS
from kit.lowpoly.props import GOLD
from kit.lowpoly.shapes import gem, glowing, hoop
from kit.sources import read_rows

from ..tables.growth import LEVELS_PER_STAR, WEAPON_LEVELS
from ..tables.skills import skill_id
from . import weapons
from .templates import step_effects

HEIGHT = 2.5
SKILL_OWNERS = 9000
# By weapon id: its shape, the turn that shows its broad side, and its element.
LOOKS = {1: (weapons.sunblade, 90, "holy"), 2: (weapons.winged_shield, 0, "frost"), 3: (weapons.hammer, 90, "storm"),
         4: (weapons.staff, 0, "nature"), 5: (weapons.trident, 0, "frost"), 6: (weapons.bow, 90, "fire"),
         7: (weapons.scythe, 90, "shadow"), 8: (weapons.horn, 0, "earth")}


def _mesh(shape, turn, element):
    mesh = shape(dict(main=element.deep, trim=GOLD, glow=glowing(element.bright))).turn(y=turn)
    low, high = mesh.bounds()
    mesh = mesh.move(*(-(a + b) / 2
                       for a, b in zip(low, high))).scale(HEIGHT / max(high[0] - low[0], high[1] - low[1])).turn(z=-12)
    orbit = hoop(0.8, 0.04, glowing(element.bright), 20) + gem(0.09, 0.28, glowing(element.deep)).move(z=0.8).around(4)
    return mesh + orbit.turn(x=14).move(y=-0.3)


def bake(out):
    for row in read_rows("tables/god_weapons.txt"):
        shape, turn, name = LOOKS[row.number("id")]
        element, weapon = ELEMENTS[name], f"weapon{row.id}"
        out.asset(f"models/{weapon}.glb", glb(_mesh(shape, turn, element)))
        model = node("model", tag("MeshRenderer", model=f"models/{weapon}", outline=0.02),
                     particles("glow", fading(element.deep, "50"), 3, 2, count=2, loop=True, glow=1),
                     particles("spark", fading(element.bright), 0.2, 1.6, count=10, loop=True, area=(0.7, 1, 0.7),
                               velocity=(0, 0.4, 0), glow=0.6), position=(0, 0.75, 0))
        out.asset(f"prefabs/godweapon/{weapon}.xml", node(weapon, model))
        for stars in range(WEAPON_LEVELS // LEVELS_PER_STAR + 1):
            skill = skill_id(SKILL_OWNERS + row.number("id"), "active", 1 + stars)
            effects = step_effects(row.steps, name, grand=True, skill="active", skillId=skill)
            out.asset(f"fx/VM_{skill}.xml", node("VMFX", *effects))
