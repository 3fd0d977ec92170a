"""A small synthesiser. A sound is a list of samples; a pitch is a MIDI note number, 60 being middle C."""
import io
import math
import random
import wave
from array import array
from functools import lru_cache
from itertools import accumulate, repeat
from operator import add, mul

RATE = 24000  # the mixer's own rate, so that the client never resamples
CYCLE = 2048

# Each voice: the strength of its harmonics, its attack in seconds, and how many times it decays by e while it lasts.
VOICES = {
    "harp": ({1: 1, 2: 0.4, 3: 0.16, 4: 0.06}, 0.004, 4.5),
    "bell": ({1: 1, 3: 0.22, 4: 0.12, 7: 0.04}, 0.002, 5),
    "wood": ({1: 1, 4: 0.25}, 0.001, 7),
    "flute": ({1: 1, 2: 0.18, 3: 0.07}, 0.05, 0.9),
    "horn": ({1: 1, 2: 0.6, 3: 0.38, 4: 0.2, 5: 0.09}, 0.03, 1.1),
    "pad": ({1: 1, 2: 0.3, 3: 0.12}, 0.45, 0.5),
    "bass": ({1: 1, 2: 0.5, 3: 0.2}, 0.008, 2.5),
}


def samples(seconds):
    return int(seconds * RATE)


def hertz(pitch):
    return 440 * 2 ** ((pitch - 69) / 12)


def geometric(start, end, count):
    return accumulate(repeat((end / start) ** (1 / count), count - 1), mul, initial=start)


@lru_cache(maxsize=None)
def cycle(voice):
    harmonics = VOICES[voice][0].items()
    return [sum(level * math.sin(math.tau * n * i / CYCLE) for n, level in harmonics) for i in range(CYCLE)]


@lru_cache(maxsize=None)
def envelope(seconds, attack, decay, gain):
    """Rises, decays, and ends at zero so that nothing clicks."""
    count = samples(seconds)
    levels = list(geometric(gain, gain * math.exp(-decay), count))
    rise, fall = min(samples(attack), count // 2), count // 5
    for i in range(rise):
        levels[i] *= i / rise
    for i in range(fall):
        levels[-1 - i] *= i / fall
    return levels


@lru_cache(maxsize=None)
def note(voice, pitch, seconds, gain=1.0):
    _, attack, decay = VOICES[voice]
    table, step = cycle(voice), hertz(pitch) * CYCLE / RATE
    return [level * table[int(i * step) % CYCLE] for i, level in enumerate(envelope(seconds, attack, decay, gain))]


@lru_cache(maxsize=None)
def glide(start, end, seconds, gain=1.0, attack=0.002, decay=4):
    """A sine that slides between two frequencies: a thump when it falls, a chirp when it rises."""
    phases = accumulate(geometric(math.tau * start / RATE, math.tau * end / RATE, samples(seconds)))
    return list(map(mul, map(math.sin, phases), envelope(seconds, attack, decay, gain)))


@lru_cache(maxsize=None)
def hiss(start, end, seconds, gain=1.0, attack=0.002, decay=4):
    """Noise through a band-pass filter whose centre slides between two frequencies."""
    dice, low, band, sound = random.Random(start + end), 0.0, 0.0, []
    for centre in geometric(start, end, samples(seconds)):
        tuning = 2 * math.sin(math.pi * centre / RATE)
        low += tuning * band
        band += tuning * (dice.uniform(-1, 1) - low - 0.8 * band)
        sound.append(band / math.sqrt(tuning))
    return list(map(mul, sound, envelope(seconds, attack, decay, gain)))


def mix(parts):
    """Adds up (start in seconds, sound) pairs."""
    track = [0.0] * max(samples(start) + len(sound) for start, sound in parts)
    for start, sound in parts:
        span = slice(samples(start), samples(start) + len(sound))
        track[span] = map(add, track[span], sound)
    return track


def looped(track, seconds):
    """Folds what rings on past the end back onto the start."""
    length = samples(seconds)
    loop, tail = track[:length] + [0.0] * (length - len(track)), track[length:]
    loop[:len(tail)] = map(add, loop, tail)
    return loop


def wav(track, loudness):
    """A 16-bit mono file whose peak is that share of full scale."""
    scale = 32767 * loudness / max(max(track), -min(track))
    file = io.BytesIO()
    with wave.open(file, "wb") as writer:
        writer.setparams((1, 2, RATE, 0, "NONE", ""))
        writer.writeframes(array("h", [int(sample * scale) for sample in track]).tobytes())
    return file.getvalue()
