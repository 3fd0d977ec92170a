"""Synthesises every clip below audio/: the effects of effects.py and the music loops of music.py."""
from . import effects, music, synth

INPUTS = []


def bake(out):
    for name, (loudness, parts) in effects.clips().items():
        out.asset(f"audio/{name}.wav", synth.wav(synth.mix(parts), loudness))
    for name, piece in music.PIECES.items():
        out.asset(f"audio/{name}.wav", music.render(piece))
