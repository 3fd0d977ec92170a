"""Every fighter's skinned model and template, the dungeon avatar, the unseen caster and the god weapons."""

from kit.lowpoly.gltf import glb
from kit.lowpoly.motions import figure_clips
from kit.lowpoly.palettes import ELEMENTS
from kit.lowpoly.shapes import glowing
from kit.sources import Row, read_rows

from . import god_weapons, templates
from .bodies import CREATURES, biped

INPUTS = ["tables/heroes.txt", "tables/skills.txt", "tables/god_weapons.txt", "models/looks.txt", "kit/lowpoly/*.py"]

SCALE = 0.9  # Ten fighters must fit the field without hiding each other.
AVATAR = Row(id="0", model="Defender09", attack="melee", element="steel", body="sturdy", weapon="sword-shield",
             colours="#2A7F8F #E9C46A #F0C7A0")


def build_figure(hero, look):
    palette = dict(zip(("main", "trim", "skin"), hero.colours.split()), glow=glowing(ELEMENTS[hero.element].bright))
    try:
        if hero.body in CREATURES:
            figure = CREATURES[hero.body](palette)
        else:
            figure = biped(hero.body, hero.weapon, look.parts.split(), palette)
    except (KeyError, ValueError) as error:
        raise ValueError(f"{look.where}: cannot build {hero.model}: {error}") from error
    return figure.scaled(look.number("size") * SCALE)


def bake(out):
    looks = {look.model: look for look in read_rows("models/looks.txt")}
    skills = read_rows("tables/skills.txt")
    for hero in [AVATAR, *read_rows("tables/heroes.txt")]:
        if hero.model not in looks:
            raise ValueError(f"{hero.where}: {hero.model} is missing from models/looks.txt")
        figure = build_figure(hero, looks[hero.model])
        clips = figure_clips(figure.bones, figure.style, figure.floats)
        out.asset(f"models/{hero.model}.glb", glb(figure.mesh, figure.bones, clips))
        out.asset(f"characters/player/{hero.model}.xml",
                  templates.fighter(hero, figure, [skill for skill in skills if skill.hero == hero.id]))
    out.asset("characters/player/VirtualMolin.xml", templates.virtual_caster())
    god_weapons.bake(out)
