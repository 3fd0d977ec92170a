"""The clips every figure has, written as key poses.

A pose maps a bone to its angles; "at" shifts the whole figure and "size" squashes it. A key names only what differs
from the figure's stance. Hanging limbs swing forward with negative x; the right arm lifts outward with positive z.
"""

from .gltf import Clip, Track

KEYS_PER_SECOND = 20
NEUTRAL = {"size": (1, 1, 1)}

STANCES = {
    "swing": dict(ArmR=(-35, 38, 10), HandR=(-22, 0, 0), ArmL=(-25, 0, -16)),
    "dual": dict(ArmR=(-35, 32, 12), ArmL=(-35, -32, -12), Body=(8, 0, 0)),
    "thrust": dict(ArmR=(-35, 40, 4), HandR=(-40, 0, 0), ArmL=(-25, 0, -16)),
    "staff": dict(ArmR=(-55, 45, 0), HandR=(-26, 0, 0), ArmL=(-15, 0, -18)),
    "bow": dict(ArmL=(-50, -35, -6), HandL=(-20, 0, 0), ArmR=(-15, 0, 16)),
    "claw": dict(ArmR=(-25, 0, 20), ArmL=(-25, 0, -20), Body=(10, 0, 0), Head=(-8, 0, 0)),
    "beast": {},
}


def arms(x, z, y=0):
    return dict(ArmR=(x, y, z), ArmL=(x, -y, -z))


def wings(lift):
    return dict(WingR=(0, lift * 0.6, lift), WingL=(0, -lift * 0.6, -lift))


def legs(swing):
    return dict(LegL=(-swing, 0, 0), LegR=(swing, 0, 0))


def pose(*parts, **bones):
    return {name: value for part in (*parts, bones) for name, value in part.items()}


LUNGE = pose(legs(28), at=(0, -0.05, 0.5), Tail=(25, 0, 0))
RAISE = pose(arms(-155, 25), wings(30), HandR=(70, 0, 0), HandL=(70, 0, 0), Head=(-18, 0, 0), Body=(-8, 0, 0))
CROUCH = pose(arms(-45, -5), wings(-15), Body=(20, 0, 0), Head=(10, 0, 0), size=(1.08, 0.88, 1.08))
CHOP = (pose(ArmR=(-165, 0, 22), HandR=(10, 0, 0), Body=(-12, 22, 0), at=(0, 0.05, -0.12)),
        pose(LUNGE, ArmR=(-45, -15, 0), HandR=(55, 0, 0), Body=(20, -25, 0), ArmL=(20, 0, -25)))
SWEEP = (pose(ArmR=(-80, 100, 0), HandR=(60, 0, 0), Body=(0, 45, 0)),
         pose(LUNGE, ArmR=(-80, -35, 0), HandR=(80, 0, 0), Body=(12, -45, 0), ArmL=(25, 0, -30)))
CROSS = (pose(arms(-150, 35), wings(30), Body=(-14, 0, 0), at=(0, 0.2, -0.1)),
         pose(LUNGE, arms(-50, -12), wings(-15), HandR=(55, 0, 0), HandL=(55, 0, 0), Body=(26, 0, 0)))
STAB = (pose(ArmR=(30, 0, 20), HandR=(-30, 0, 0), Body=(-5, 35, 0), at=(0, 0, -0.15)),
        pose(LUNGE, ArmR=(-85, 25, 0), HandR=(75, 0, 0), Body=(12, -30, 0)))
POINT = (pose(ArmR=(-135, 10, 15), HandR=(25, 0, 0), Body=(-10, 15, 0), ArmL=(-50, 0, -30)),
         pose(legs(15), ArmR=(-85, 10, 0), HandR=(35, 0, 0), Body=(12, -15, 0), ArmL=(20, 0, -30), at=(0, 0, 0.15)))
SHOOT = (pose(Body=(0, 55, 0), Head=(0, -50, 0), ArmL=(-90, -55, 0), HandL=(0, 0, 0), ArmR=(-90, -75, 0)),
         pose(Body=(-6, 55, 0), Head=(0, -50, 0), ArmL=(-96, -55, 0), HandL=(0, 0, 0), ArmR=(-85, 40, 0),
              at=(0, 0, -0.12)))
REAR = pose(arms(-50, 8), wings(35), Body=(-32, 0, 0), Head=(-12, 0, 0), size=(0.95, 1.1, 0.95))
BITE = (pose(wings(25), Body=(-10, 0, 0), Head=(-25, 0, 0), at=(0, 0, -0.25), size=(1.08, 0.9, 1)),
        pose(arms(-40, 0), wings(-20), Body=(6, 0, 0), Head=(20, 0, 0), LegL=(35, 0, 0), LegR=(35, 0, 0),
             at=(0, 0.1, 0.75)))
POUNCE = (REAR, BITE[1])

# The wind-up and the blow of a style's plain attack, then of its critical one.
BLOWS = {"swing": (CHOP, SWEEP), "dual": (SWEEP, CROSS), "thrust": (STAB, SWEEP), "staff": (POINT, POINT),
         "bow": (SHOOT, SHOOT), "claw": (CHOP, CROSS), "beast": (BITE, POUNCE)}


def _strike(blow, lands):
    wind_up, hit = blow
    return [(0, {}), (lands - 0.14, wind_up), (lands, hit), (lands + 0.16, hit), (1, {})]


def _cycle(*poses):
    return [(i / len(poses), poses[i % len(poses)]) for i in range(len(poses) + 1)]


def _run(style, floats):
    if floats:
        lean = pose(Body=(22, 0, 0), Head=(-15, 0, 0), Tail=(30, 0, 0))
        return _cycle(pose(lean, wings(35), at=(0, 0.05, 0)), pose(lean, wings(-25), at=(0, 0.2, 0)))
    if style == "beast":
        def bound(k):
            return pose(arms(-40 * k, 0), wings(20 * k), LegL=(40 * k, 0, 0), LegR=(40 * k, 0, 0), Body=(-6 * k, 0, 0),
                        at=(0, 0.14 + 0.14 * k, 0), size=(1 - 0.04 * k, 1 + 0.05 * k, 1), Tail=(15 * k, 0, 0))
        return _cycle(bound(1), bound(-1))
    lean = pose(Body=(14, 0, 0), Head=(-10, 0, 0), Tail=(35, 0, 0))

    def stride(k):
        return pose(lean, legs(50 * k), wings(12), ArmR=(-35 - 28 * k, 10, 16), ArmL=(-15 + 40 * k, 0, -16),
                    at=(0, 0.14, 0), Tail=(48, 0, 6 * k))
    return _cycle(stride(1), lean, stride(-1), lean)


def _key_poses(style, floats):
    """Clip name, seconds and (share of the clip, pose) keys."""
    beast = style == "beast"
    plain, critical = BLOWS[style]
    exult = REAR if beast else RAISE
    crouch = pose(Head=(20, 0, 0), size=(1.1, 0.85, 1.05)) if beast else CROUCH
    breath = pose(wings(22 if floats else 9), size=(1.015, 0.97, 1.015), Head=(4, 0, 0), Tail=(7, 8, 0),
                  at=(0, 0.16 if floats else 0, 0))
    ready = {} if beast else pose(legs(14), Body=(8, 12, 0), Head=(-5, -12, 0))
    flinch = pose(wings(25), Body=(-20, 0, 0), Head=(-18, 0, 0), at=(0, 0, -0.25))
    fallen = (pose(Root=(0, 0, 88), Head=(20, 0, 0), at=(0.7, 0.5, 0)) if beast else
              pose(arms(-10, 75), legs(10), Root=(-88, 0, 0), Head=(0, 25, 0), HandR=(80, 0, 0), HandL=(80, 0, 0),
                   at=(0, 0.35, -0.1)))
    whirl = REAR if beast else pose(arms(-85, 0, 80), HandR=(80, 0, 0), HandL=(80, 0, 0), Tail=(55, 0, 0))
    leap = [(0, {}), (0.1, crouch), (0.28, pose(exult, at=(0, 1.3, 0.1))), (0.38, critical[1]), (0.7, critical[1]),
            (1, {})]
    spin = [(0, {}), (0.18, pose(crouch, Root=(0, 40, 0))), (0.68, pose(whirl, Root=(0, -360, 0), at=(0, 0.2, 0))),
            (1, pose(Root=(0, -360, 0)))]
    invoke = [(0, {}), (0.16, crouch), (0.38, pose(exult, at=(0, 0.3, 0))), (0.75, exult), (1, {})]
    sway = [pose(Body=(x, 0, z), Head=(15, 0, z * 2)) for x, z in ((14, 0), (6, 9), (-2, 0), (6, -9))]
    return [
        ("Idle01", 1.8, _cycle({}, breath)),
        ("Idle02", 2.0, [(0, {}), (0.2, pose(Head=(0, 30, 0))), (0.4, pose(Head=(0, -30, 0))), (0.55, crouch),
                         (0.7, pose(exult, at=(0, 0.15, 0))), (0.82, exult), (1, {})]),
        ("IdleAttack", 1.0, _cycle(ready, pose(ready, breath))),
        ("Attack01", 1.0, _strike(plain, 0.33)),
        ("Attack02", 1.0, _strike(critical, 0.33)),
        ("Skill01", 1.0, _strike(critical, 0.38)),
        ("Skill02", 1.0, {"staff": invoke, "bow": invoke, "dual": spin, "thrust": spin}.get(style, leap)),
        ("Skill03", 1.0, spin),
        ("Skill04", 1.0, invoke),
        ("Stun", 1.2, _cycle(*sway)),
        ("Win", 0.9, _cycle(crouch, pose(exult, at=(0, 0.55, 0)), exult)),
        ("Damage", 0.4, [(0, {}), (0.3, flinch), (1, {})]),
        ("Gather", 0.8, _cycle(pose(crouch, ArmR=(-110, 0, 10)), pose(crouch, Body=(35, 0, 0), HandR=(50, 0, 0)))),
        ("Run", 0.55, _run(style, floats)),
        ("Die", 1.0,
         [(0, {}), (0.2, flinch), (0.6, fallen), (0.72, pose(fallen, size=(1.05, 1.05, 0.9))), (1, fallen)]),
        ("Break", 0.7, _strike(plain, 0.4)),
    ]


def _sample(keys, name, rest, share):
    for (start, before), (end, after) in zip(keys, keys[1:]):
        if share <= end:
            t = (share - start) / (end - start)
            t = t * t * (3 - 2 * t)
            return tuple(a + (b - a) * t for a, b in zip(before.get(name, rest), after.get(name, rest)))
    return keys[-1][1].get(name, rest)


def clip(name, seconds, keys, bones, stance=None):
    """Eases from one (share of the clip, pose) key to the next. "at" and "size" act on the first bone."""
    stance = pose(NEUTRAL, stance or {})
    count = max(round(seconds * KEYS_PER_SECOND), 12)
    channels = [(bone.name, bone.name, "rotation") for bone in bones]
    channels += [("at", bones[0].name, "translation"), ("size", bones[0].name, "scale")]
    tracks = []
    for key, bone, path in channels:
        rest = stance.get(key, (0, 0, 0))
        if any(key in keyed for _, keyed in keys):
            tracks.append(Track(bone, path, [_sample(keys, key, rest, i / count) for i in range(count + 1)]))
        elif key in stance:
            tracks.append(Track(bone, path, [rest, rest]))
    return Clip(name, seconds, tracks)


def figure_clips(bones, style, floats=False):
    return [clip(name, seconds, keys, bones, STANCES[style]) for name, seconds, keys in _key_poses(style, floats)]
