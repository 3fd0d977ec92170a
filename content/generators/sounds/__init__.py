"""Synthesises every clip below audio/: the effects, the music loops and the guide's voice."""
from kit.sources import read_rows

from . import effects, music, synth, voice

LESSONS = "texts/tutorial.txt"
INPUTS = [LESSONS]


def bake(out):
    for name, (loudness, parts) in effects.clips().items():
        out.asset(f"audio/{name}.wav", synth.wav(synth.mix(parts), loudness))
    for name, piece in music.PIECES.items():
        out.asset(f"audio/{name}.wav", music.render(piece))
    for line in read_rows(LESSONS):
        out.asset(f"audio/help/new_{line.id}.wav", synth.wav(synth.mix(voice.parts(line.text)), voice.LOUDNESS))
