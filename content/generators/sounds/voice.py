"""The guide's voice: a few hoots for each line of the tutorial, the same for the same words."""
import random

from .synth import glide, hertz

LOUDNESS = 0.4
PITCHES = [64, 66, 67, 69]
LETTERS_PER_HOOT = 45
SHORT_HOOT, LAST_HOOT, GAP = 0.13, 0.3, 0.04
# Semitones by which the last hoot slides, by the line's final mark.
CADENCES = {"?": 4, "!": 1, ".": -3}


def hoot(pitch, slide, seconds):
    return glide(hertz(pitch), hertz(pitch + slide), seconds, 1.0, 0.04, 1.5)


def parts(line):
    dice = random.Random(line)
    hoots = [hoot(dice.choice(PITCHES), -1, SHORT_HOOT) for _ in range(1 + len(line) // LETTERS_PER_HOOT)]
    hoots.append(hoot(dice.choice(PITCHES), CADENCES.get(line[-1], 0), LAST_HOOT))
    return [(i * (SHORT_HOOT + GAP), sound) for i, sound in enumerate(hoots)]
