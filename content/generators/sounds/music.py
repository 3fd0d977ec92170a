"""The music: loops of eight bars in four-four, each a tune over four chords played twice."""
from functools import lru_cache
from typing import NamedTuple

from .synth import glide, hiss, looped, mix, note, wav

LOUDNESS = 0.4
MAJOR = (0, 2, 4, 5, 7, 9, 11)
MINOR = (0, 2, 3, 5, 7, 8, 10)
DORIAN = (0, 2, 3, 5, 7, 9, 10)
BROKEN_CHORD = (0, 4, 7, 9, 7, 4, 2, 4)  # in steps of the scale above the chord's root, one for each quaver


class Piece(NamedTuple):
    tempo: int
    key: int
    scale: tuple
    chords: tuple  # roots as degrees of the scale, from 1
    lead: str
    tune: str  # a character for each quaver: a degree, "-" to hold, "." to rest
    drums: bool = False


HOME = Piece(88, 50, MAJOR, (1, 6, 4, 5), "flute", "3-5-8--7 6---3-5- 6-8-6-4- 5-----.. 3-5-8--9 8---6-5- 4-6-5-3- 2---1-..")
WORLD = Piece(100, 50, MAJOR, (1, 5, 4, 1), "flute", "1-345--- 5-757--. 6-864-6- 5---3--. 1-345-8- 9-7-5--. 6-4-6-7- 8-----..")
MARKET = Piece(112, 50, MAJOR, (1, 4, 2, 5), "wood", "5.351.3. 4.686.4. 2.464.2. 5.7.5... 5.358.5. 6.864.6. 4.642.4. 5.2.1...")
HALL = Piece(88, 50, DORIAN, (1, 7, 4, 1), "bell", "5---8--- 7---4--- 6---4-6- 5-----.. 5---8--- 9---7--- 8-6-4-2- 1-----..")
MARCH = Piece(112, 50, DORIAN, (1, 3, 7, 1), "horn", "1-.15--- 5-.35-7- 7---4-2- 1-----.. 1-.15--- 7-.57-8- 9---7-4- 5-----..", True)
BATTLE = Piece(136, 50, MINOR, (1, 6, 7, 5), "horn", "1-135-3- 6--56-8- 7--54-2- 5-----.. 8-875-8- 8--63-6- 7-4-7-9- 7-5-2-..", True)
CAVE = Piece(88, 50, MINOR, (1, 6, 4, 5), "bell", "5---.... 3---1--- 4---..6- 5---.... 8---.... 6---3--- 4---6--- 5---2---")
RUINS = Piece(88, 50, MINOR, (1, 7, 6, 7), "flute", "1---5--- 4-----.. 3---6-5- 4-----.. 5---8--- 7---4--- 6-5-3--- 2-----..")

PIECES = {
    "bg_001": HOME, "bg_002": WORLD, "bg_003": MARKET, "bg_004": BATTLE, "bg_005": MARCH, "bg_006": BATTLE,
    "bg_007": MARCH, "bg_008": HALL, "bg_010": CAVE, "bg_011": RUINS, "bg_012": BATTLE,
}


def pitch(piece, degree, octave=0):
    octaves, step = divmod(degree - 1, len(piece.scale))
    return piece.key + 12 * (octave + octaves) + piece.scale[step]


def accompaniment(piece, root, quaver):
    """One bar."""
    parts = [(0, note("pad", pitch(piece, root + step), 9 * quaver, 0.13)) for step in (0, 2, 4)]
    parts += [(i * quaver, note("harp", pitch(piece, root + step), 3 * quaver, 0.26)) for i, step in enumerate(BROKEN_CHORD)]
    beats = (0, 3, 4, 6) if piece.drums else (0, 4)
    parts += [(i * quaver, note("bass", pitch(piece, root, -1), 3 * quaver, 0.34)) for i in beats]
    if piece.drums:
        parts += [(i * quaver, glide(130, 45, 0.22, 0.8)) for i in (0, 3, 4)]
        parts += [(i * quaver, hiss(2400, 1400, 0.12, 0.4 if i % 4 == 2 else 0.12)) for i in (1, 2, 5, 6, 7)]
    return mix(parts)


def melody(piece, quaver):
    tune, parts = piece.tune.replace(" ", ""), []
    for i, symbol in enumerate(tune):
        if symbol.isdigit():
            rest = tune[i + 1:]
            quavers = 1 + len(rest) - len(rest.lstrip("-"))
            tone = (piece.lead, pitch(piece, int(symbol), 1), (quavers + 0.5) * quaver)
            parts += [(i * quaver, note(*tone, 0.42)), ((i + 1.5) * quaver, note(*tone, 0.08))]  # with a faint echo
    return parts


@lru_cache(maxsize=None)
def render(piece):
    """The loop as a WAV file."""
    quaver = 30 / piece.tempo
    bars = [accompaniment(piece, root, quaver) for root in piece.chords] * 2
    parts = [(8 * quaver * i, bar) for i, bar in enumerate(bars)]
    return wav(looped(mix(parts + melody(piece, quaver)), 8 * quaver * len(bars)), LOUDNESS)
