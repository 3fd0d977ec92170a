"""The templates in fx/: projectiles, hits and skills for each element, statuses, and those the code names."""

from kit.lowpoly.gltf import glb
from kit.lowpoly.markup import fading, node, particles, tag
from kit.lowpoly.palettes import ELEMENTS, Element
from kit.lowpoly.shapes import cone, cylinder, plate

INPUTS = ["kit/lowpoly/*.py"]

HEALING, GOLDEN, ARCANE = Element("#c4ffb0", "#2fd05a"), ELEMENTS["holy"], Element("#b8f0ff", "#3fa8ff")
STATUS_SECONDS = 180  # Longer than any status: its effect is taken away when it ends.
HEAD_TO_CHEST = (0, -0.6, 0)


def cooling(tone):
    return ["#ffffff", tone.bright, tone.deep, tone.deep + "00"]


def flash(tone, size, **more):
    return particles("glow", [tone.bright, tone.deep + "00"], (size * 0.6, size), 0.25, glow=0.7, on_top=True, **more)


def sparks(tone, count, speed, **more):
    return particles("glow", cooling(tone), (0.22, 0.08), 0.4, count=count, burst=speed, drag=5, stretch=3.5,
                     facing="motion", vary=0.3, glow=0.3, on_top=True, **more)


def shockwave(tone, size, **more):
    return particles("ring", cooling(tone), (0.5, size * 0.8, size), 0.45, facing="ground", glow=0.3, **more)


def sigil(tone, size, life, **more):
    return particles("sigil", fading(tone.bright), (size * 0.6, size, size, size * 1.1), life, facing="ground",
                     spin=110, glow=0.35, **more)


def beam(tone, width, life, height=6, **more):
    return particles("beam", [tone.bright + "00", tone.bright + "d0", tone.deep + "90", tone.deep + "00"], width, life,
                     facing="upright", stretch=height / width, at=(0, height / 2, 0), glow=0.7, **more)


def rising(tone, picture, count, size, life=0.7, ring=0.75, speed=3, **more):
    return particles(picture, [tone.bright + "00", tone.bright, tone.deep, tone.deep + "00"], (size, size, size * 0.4),
                     life, count=count, ring=ring, velocity=(0, speed, 0), vary=0.3, glow=0.2, **more)


def smoke(colour, count, size, **more):
    return particles("puff", [colour + "90", colour + "50", colour + "00"], (size * 0.5, size), 0.7, count=count,
                     ring=0.4, burst=(3, 0, 3), drag=4, velocity=(0, 2.5, 0), at=(0, 0.3, 0), vary=0.3, spin=40, **more)


def cuts(tone, angles, size, height):
    return [particles("slash", cooling(tone), (size * 0.7, size, size * 1.1), 0.3, angle=angle, at=(0, height, 0),
                      delay=0.07 * i, on_top=True, glow=0.2) for i, angle in enumerate(angles)]


def signature(name, tone):
    """What tells one element's strike from another's."""
    return {
        "steel": cuts(tone, (-35, 215), 3, 1.2),
        "blood": cuts(tone, (-50, -30, 220), 2.8, 1.2),
        "fire": [rising(tone, "flame", 14, 1.3, 0.55, 0.55, 4, emit_for=0.25), smoke("#4a3038", 4, 1.5, delay=0.2)],
        "frost": [particles("shard", ["#ffffff", tone.bright, tone.bright, tone.deep + "00"], (0.3, 0.8, 0.8, 0.7), 0.8,
                            count=7, ring=0.6, velocity=(0, 9, 0), burst=(5, 0, 5), drag=11, stretch=2.6, vary=0.3,
                            facing="upright"), smoke("#e8f8ff", 5, 1.3)],
        "storm": [particles("lightning", ["#ffffff", tone.bright, tone.deep + "00"], 1.3, 0.2, count=2, emit_for=0.35,
                            facing="upright", stretch=6, at=(0, 3.9, 0), area=(0.25, 0, 0.25), on_top=True)],
        "earth": [smoke("#c9a878", 7, 1.8), particles("rock", ["#8a6a4a"] * 4 + ["#8a6a4a00"], 0.45, 0.7, count=9,
                                                     burst=(2.6, 0, 2.6), velocity=(0, 8, 0), gravity=24, spin=300,
                                                      vary=0.4)],
        "holy": [beam(tone, 2, 0.6), rising(tone, "spark", 9, 0.6, emit_for=0.25)],
        "nature": [rising(tone, "leaf", 14, 0.55, 0.8, 1, orbit=420, spin=300, emit_for=0.25)],
        "shadow": [smoke("#2a1648", 7, 1.9), particles("glyph/death-skull", fading(tone.bright, "c0"), (0.8, 1.4), 0.7,
                                                      at=(0, 1.5, 0), velocity=(0, 1.6, 0), on_top=True)],
        "poison": [smoke(tone.deep, 7, 1.8), rising(tone, "ring", 10, 0.45, 0.8, emit_for=0.3)],
    }[name]


def effect(seconds, *parts, **attributes):
    return node("effect", *parts, tag("FxDestory", time=seconds), **attributes)


def orb(tone):
    return [particles("glow", [tone.deep], 1.4, 1, loop=True, glow=0.2),
            particles("spark", ["#ffffff", tone.bright, "#ffffff"], 0.9, 0.5, loop=True, spin=540),
            tag("TrailRenderer", width=0.42, color=tone.deep, seconds=0.16)]


def element_effects(name, tone):
    strike = [shockwave(tone, 3.4), flash(tone, 2.6, at=(0, 1.1, 0)), *signature(name, tone)]
    return {
        "bolt": effect(5, *orb(tone)),
        "arrow": effect(5, tag("MeshRenderer", model="models/arrow"),
                        tag("TrailRenderer", width=0.14, color=tone.bright, seconds=0.12)),
        "hit": effect(0.5, flash(tone, 2), sparks(tone, 8, 7)),
        "slash": effect(0.5, *cuts(tone, [-30], 1.9, 0), sparks(tone, 6, 7)),
        "cast": effect(1, sigil(tone, 3, 0.8), rising(tone, "spark", 8, 0.4, 0.5, 1, emit_for=0.35)),
        "ultimate": effect(1.3, sigil(tone, 5, 1.2), beam(tone, 2.4, 0.8), shockwave(tone, 8, delay=0.45),
                           rising(tone, "spark", 14, 0.55, 0.6, 1.6, 5, emit_for=0.5, orbit=240)),
        "skill": effect(1.1, *strike),
        "finisher": effect(1.1, node("large", *strike, sparks(tone, 12, 9, at=(0, 1, 0)), scale=1.35)),
    }


def drifting(picture, tone, speed, size=0.4, count=4):
    return particles(picture, fading(tone), size, 1.1, count=count, loop=True, ring=0.8, velocity=(0, speed, 0),
                     at=(0, -speed * 0.45, 0), vary=0.25)


def status_effects():
    return {
        "burn": [rising(ELEMENTS["fire"], "flame", 6, 0.7, 0.7, 0.45, 1.8, loop=True, at=(0, -0.5, 0))],
        "poison": [drifting("ring", "#a6e83a", 1.2, 0.32, 6)],
        "bleed": [drifting("glyph/drop", "#e0203c", -1.2)],
        "frost": [drifting("glyph/snowflake-2", "#d5f5ff", -0.7, 0.45),
                  particles("glow", ["#5fc0ff70"], 2.6, 1, loop=True)],
        "stun": [particles("glyph/round-star", ["#ffe14d"], 0.42, 1, count=3, loop=True, ring=0.6, orbit=300,
                           at=(0, 1.2, 0), on_top=True)],
        "silence": [particles("glyph/silence", ["#d9a8ff"], (0.7, 0.8, 0.7), 1, loop=True, at=(0, 0.4, 0),
                              on_top=True)],
        "shield": [particles("bubble", ["#9fe0ffa0", "#ffe98ac0", "#9fe0ffa0"], (2.6, 2.7, 2.6), 1.6, loop=True,
                             glow=0.4, on_top=True)],
        "heal": [drifting("plus", "#7dff8a", 1.3)],
        "buff": [drifting("chevron", "#ffd24d", 1.5, 0.45, 3)],
        "debuff": [particles("chevron", fading("#c06aff"), 0.45, 1.1, count=3, loop=True, ring=0.65, angle=180,
                             velocity=(0, -1.4, 0), at=(0, 0.7, 0))],
        "curse": [drifting("glyph/death-skull", "#b57bff", 1, 0.45, 3)],
        "stone": [particles("rock", ["#8f949e"], 0.7, STATUS_SECONDS, count=8, ring=0.6, at=(0, -0.7, 0), vary=0.3)],
    }


def column_of_light(tone, picture):
    return [sigil(tone, 2.8, 1.1), beam(tone, 1.9, 1), rising(tone, picture, 12, 0.45, 0.8, emit_for=0.5, orbit=200)]


def named_effects():
    shadow = ELEMENTS["shadow"]
    return {
        "AddHP001": effect(1.4, shockwave(HEALING, 2.8), beam(HEALING, 1.8, 0.8, 3.2),
                           rising(HEALING, "plus", 8, 0.55, 0.9, emit_for=0.4)),
        "blessing": effect(1.2, shockwave(GOLDEN, 2.8), rising(GOLDEN, "chevron", 6, 0.6, emit_for=0.3)),
        "KOLight": effect(1.1, beam(GOLDEN, 3, 1, 10),
                          particles("glow", fading(GOLDEN.bright, "c0"), 6, 1, facing="ground", glow=0.8)),
        "Relive": effect(1.5, *column_of_light(GOLDEN, "glyph/feather")),
        "fx_spawn": effect(1, smoke("#3a3050", 8, 1.7), shockwave(shadow, 3)),
        "soul": effect(5, *orb(ARCANE), tag("FxObj")),
        "nextlevelenter": effect(1.5, *column_of_light(ARCANE, "spark")),
        "TransportNear": effect(1.5, *column_of_light(shadow, "spark")),
        "TransportHand": effect(2, sigil(ARCANE, 3.2, 1.7), *column_of_light(ARCANE, "spark"),
                                beam(ARCANE, 2.2, 0.7, delay=1.1)),
        "BOSS_STORY001": node("effect", particles("sigil", ["#ff5a4a"], 4.5, 6, loop=True, facing="ground", spin=60,
                                                  at=(0, 0.08, 0)),
                              rising(ELEMENTS["blood"], "flame", 10, 0.6, 1.2, 1.7, 1.6, loop=True)),
        "U3DLevelUp": effect(1.4, shockwave(GOLDEN, 3.6), beam(GOLDEN, 2.2, 0.8, 4),
                             rising(GOLDEN, "spark", 16, 0.3, 0.8, 0.9, emit_for=0.5, orbit=200),
                             rising(GOLDEN, "chevron", 5, 0.35, 0.8, 1, emit_for=0.4), layer="UI3DTOON"),
        "herobattleshadow": node("shadow",
                                 node("blob", tag("WorldImage", picture="fx/pictures/blob", size=2, color="#10122070",
                                                            order=-2), rotation=(90, 0, 0))),
    }


def arrow():
    fletching = plate([(0, 0.05), (0.13, -0.05), (0.13, 0.2), (0, 0.32)], 0.03, "#f4ebd0!").around(3)
    return (cylinder(0.035, 1.1, "#8a6238", 4) + cone(0.11, 0.3, "#dfe6ee!", 4).move(y=1.05) +
            fletching).move(y=-0.7).turn(x=90)


def bake(out):
    effects = named_effects()
    for name, tone in ELEMENTS.items():
        effects |= {f"{kind}_{name}": template for kind, template in element_effects(name, tone).items()}
    effects |= {f"status_{name}": effect(STATUS_SECONDS, node("chest", *parts, position=HEAD_TO_CHEST))
                for name, parts in status_effects().items()}
    for name, template in effects.items():
        out.asset(f"fx/{name}.xml", template)
    out.asset("models/arrow.glb", glb(arrow()))
