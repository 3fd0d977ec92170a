"""The templates around the models: animator states, link points, collider, and the effects of each skill step."""

from kit.lowpoly.markup import node, tag

LOOPS = {"IDLE": "Idle01", "IDLEATTACK": "IdleAttack", "STUN": "Stun", "WIN": "Win", "GATHER": "Gather", "RUN": "Run"}
# Trigger, clip, and the clip that follows.
ONCE = [("IDLESPEC", "Idle02", "Idle01"), ("BREAK", "Break", "Idle01"), ("DEATH", "Die", None),
        ("ATTACK", "Attack01", "IdleAttack"), ("DUNT", "Attack02", "IdleAttack"), ("DAMAGE", "Damage", "IdleAttack"),
        ("SKILL2CHARGE", "Skill02", "IdleAttack"), ("SKILL3CHARGE", "Skill03", "IdleAttack"),
        *((f"SKILL{n}", f"Skill0{n}", "IdleAttack") for n in range(1, 5))]

ELBOW_ROOM = 1.5  # Fighters stop where their colliders meet; this leaves space to see the blows.
FRIENDLY_TARGETS = ("self", "all", "pack")


def _animator():
    states = [tag("state", trigger=trigger, clip=clip, loop=True) for trigger, clip in LOOPS.items()]
    states += [tag("state", trigger=trigger, clip=clip, next=then) for trigger, clip, then in ONCE]
    return tag("Animator", *states, start="Idle01")


def _links(figure, height):
    """Fixed points rather than bones, so that a fight goes the same way whether or not it is drawn."""
    reach, level = figure.footprint * 0.6, height * 0.55
    places = {"headUp": (0, height + 0.1, 0), "head": (0, height * 0.8, 0), "foot": (0, 0.08, 0),
              "body": (0, height * 0.5, 0), "leftHand": (-0.2, level, reach), "rightHand": (0.2, level, reach)}
    info = tag("ModelInfo", **{name: name for name in places}, attackEvents=(0, 0.6, 0.6),
               skillEvents=(0, 0.8, 0.8, 0.8, 0.8))
    return [node(name, position=place) for name, place in places.items()] + [info]


def _plain_attack(hero):
    if hero.attack == "melee":
        return [tag("PhysicAttackHitConfig", effect=f"FX/slash_{hero.element}", audio="hit"),
                tag("EffectOnAnimation", skill="normal", step=100, audio="swing")]
    return [tag("MagicBallConfig", link="rightHand", effect=f"FX/{hero.attack}_{hero.element}", audio=hero.attack,
                speed=24 if hero.attack == "arrow" else 16, hitEffect=f"FX/hit_{hero.element}", hitAudio="hit")]


def _step(index, text, element, grand, **which):
    target, *words = text.split()
    does = {word.partition("=")[0] for word in words}
    friendly = target.startswith(FRIENDLY_TARGETS)
    if "hit" in does or "fixed" in does:
        effect, sound, shake = (f"finisher_{element}", element, 1.2) if grand else (f"skill_{element}", element, 0)
    elif "heal" in does or "cleanse" in does:
        effect, sound, shake = "AddHP001", "heal", 0
    else:
        effect, sound, shake = "blessing" if friendly else f"skill_{element}", "buff", 0
    return [tag("EffectOnAnimation", **which, step=100 + index, audio=sound, shake=shake or None),
            tag("EffectOnAnimation", **which, step=index, onTarget=True, link="foot", effect=f"FX/{effect}")]


def step_effects(steps, element, grand, **which):
    """The sound and sight of each step of a skill; `which` holds the attributes that name the skill."""
    return [effect for index, text in enumerate(steps.split("/"))
            for effect in _step(index, text, element, grand, **which)]


def _skill(skill, element):
    cast = {"active": "cast", "ko": "ultimate"}.get(skill.slot)
    if not cast:
        return []
    return [tag("EffectOnAnimation", skill=skill.slot, link="foot", effect=f"FX/{cast}_{element}", audio=cast),
            *step_effects(skill.steps, element, grand=skill.slot == "ko", skill=skill.slot)]


def fighter(hero, figure, skills):
    height, room = figure.height, figure.footprint * ELBOW_ROOM
    return node(hero.model,
                tag("MeshRenderer", model=f"models/{hero.model}", outline=0.03),
                _animator(),
                tag("BoxCollider", center=(0, height / 2, 0), size=(room, height, room)),
                *_links(figure, height),
                *_plain_attack(hero),
                *(effect for skill in skills for effect in _skill(skill, hero.element)))


def virtual_caster():
    """It has no body; its shots come down from above and behind the side."""
    return node("VirtualMolin",
                node("sky", position=(-12, 8, 0)),
                tag("ModelInfo", rightHand="sky"),
                tag("MagicBallConfig", link="rightHand", effect="FX/arrow_holy", speed=32, hitEffect="FX/hit_holy",
                    audio="arrow"))
