"""The short effects. Each is its loudness and a list of (start in seconds, sound) parts."""
from .synth import glide, hiss, note

SOFT, NORMAL, LOUD = 0.3, 0.5, 0.7


def run_of(voice, pitches, gap, ring=0.5, start=0.0, gain=1.0):
    return [(start + i * gap, note(voice, pitch, ring, gain)) for i, pitch in enumerate(pitches)]


def chord(voice, pitches, start, ring, gain=0.6):
    return run_of(voice, pitches, 0.008, ring, start, gain)


def thump(start=0.0, depth=150, seconds=0.18):
    return [(start, glide(depth, depth / 3, seconds)), (start, hiss(1200, 400, 0.06, 0.7))]


def clank(start=0.0, pitch=84):
    return ([(start, note("bell", pitch + offset, 0.3, 0.4)) for offset in (0, 6.3, 10.7)]
            + [(start, hiss(4500, 3000, 0.04))])


def whoosh(low, high, seconds, start=0.0, gain=1.0):
    return [(start, hiss(low, high, seconds, gain, seconds / 2, 1.5))]


def sparkle(start=0.0):
    return run_of("bell", [91, 96, 93, 100, 98], 0.05, 0.35, start, 0.3)


def knocks(pitches, gap):
    return run_of("wood", pitches, gap, 0.07) + [(i * gap, hiss(2200, 1500, 0.025, 0.6)) for i in range(len(pitches))]


def creak(low, high, seconds):
    return [(seconds * i / 14, hiss(low + (high - low) * i // 14, high, 0.025, 0.6)) for i in range(14)]


def interface():
    return {
        "ui_button": (SOFT, run_of("wood", [76], 0, 0.09) + [(0, hiss(2500, 1800, 0.015, 0.4))]),
        "ui_tab": (SOFT, run_of("wood", [72, 79], 0.035, 0.08)),
        "ui_openequipmentfilter": (SOFT, whoosh(900, 2600, 0.16) + run_of("wood", [79], 0, 0.08, 0.12, 0.5)),
        "ui_slot_light": (SOFT, run_of("bell", [88], 0, 0.14)),
        "ui_mission_talk": (SOFT, run_of("flute", [72, 76, 74], 0.07, 0.1)),
        "ui_newmail2": (NORMAL, run_of("bell", [81, 88], 0.14, 0.8)),
        "ui_collect_001": (NORMAL, run_of("harp", [72, 76, 79, 84], 0.05)),
        "ui_collect_002": (NORMAL, run_of("bell", [84, 88, 86, 91, 88, 96], 0.055, 0.25)),
        "ui_equipequipment": (NORMAL, thump(0, 200, 0.1) + clank(0.03, 79)),
        "ui_equipdrop": (NORMAL, whoosh(2000, 700, 0.12) + thump(0.1, 170, 0.14)),
        "ui_equipcompose": (NORMAL, clank(0) + clank(0.2) + clank(0.4, 89) + sparkle(0.5)),
        "ui_gemcompose": (NORMAL, run_of("bell", [79, 83, 86, 91], 0.07, 0.7) + sparkle(0.3)),
        "ui_embed": (NORMAL, knocks([67], 0) + run_of("bell", [86, 93], 0.06, 0.6, 0.05)),
        "ui_learnskill": (NORMAL, run_of("harp", [67, 74, 79, 83, 86], 0.06, 0.8)),
        "ui_skillupgradestars": (NORMAL, run_of("bell", [79, 84, 88], 0.12, 0.6) + sparkle(0.3)),
        "ui_firehero": (NORMAL, whoosh(2400, 400, 0.6, gain=0.6) + run_of("harp", [76, 72, 69, 64], 0.1, 0.7)),
        "ui_awaken": (LOUD, whoosh(300, 3500, 0.6) + chord("horn", [60, 67, 72, 76], 0.5, 1.1) + sparkle(0.6)),
        "ui_beginsummon": (NORMAL, whoosh(250, 3000, 1.3, gain=0.7)
                           + run_of("harp", [57, 60, 64, 67, 69, 72, 76, 79, 81, 84], 0.11, 0.8)),
        "ui_shrine": (NORMAL, chord("pad", [57, 64, 69, 73], 0, 1.5)
                      + run_of("bell", [81, 85, 88], 0.2, 1.0, 0.2, 0.6)),
        "ui_victory": (LOUD, run_of("horn", [67, 67, 67, 72], 0.13, 0.14)
                       + chord("horn", [60, 67, 72, 76], 0.56, 1.3) + thump(0.56, 120, 0.4) + sparkle(0.7)),
        "summoncard": (NORMAL, whoosh(800, 3800, 0.18) + chord("bell", [76, 83, 88], 0.15, 0.8)),
        "levelupgrade": (LOUD, run_of("harp", [60, 64, 67, 72, 76], 0.07) + chord("bell", [79, 84, 88], 0.36, 1.1)),
        "quest": (NORMAL, run_of("horn", [62, 69], 0.15, 0.3)),
        "questfinish": (NORMAL, run_of("horn", [67, 71, 74], 0.11, 0.16) + chord("bell", [79, 83, 86], 0.33, 0.9)),
        "iap": (NORMAL, run_of("bell", [88, 91, 88, 93, 96], 0.06, 0.3) + chord("harp", [72, 76, 79], 0.3, 0.9)),
        "touzi": (NORMAL, knocks([74, 79, 71, 77, 73, 76, 72], 0.085)),
    }


def dungeon():
    steps = [(start, hiss(pitch, 250, 0.09)) for start, pitch in ((0.02, 700), (0.3, 560))]
    return {
        "run": (0.14, steps + [(0, hiss(200, 200, 0.56, 0.001))]),  # the faint part gives the loop its length
        "getcoin": (NORMAL, run_of("bell", [88, 95], 0.07, 0.4)),
        "getkey": (NORMAL, clank(0, 91) + run_of("bell", [79, 84, 91], 0.09, 0.6, 0.1)),
        "openchest": (NORMAL, creak(500, 1100, 0.3) + thump(0.32, 190, 0.1) + sparkle(0.36)),
        "opendoor": (NORMAL, clank(0, 67) + creak(300, 650, 0.55) + thump(0.6, 110, 0.3)),
        "breakthing2": (NORMAL, thump() + knocks([55, 62, 52, 59], 0.045) + [(0, hiss(2600, 700, 0.3))]),
        "trap": (NORMAL, [(0, hiss(1500, 5000, 0.08))] + clank(0.06, 76) + thump(0.06)),
        "foundhiddenarea": (NORMAL, run_of("harp", [62, 69, 71, 76, 78, 83], 0.1, 0.9)),
        "chuansong": (NORMAL, [(0, glide(260, 1500, 0.6, 0.6, 0.2, 2))] + whoosh(500, 4000, 0.6) + sparkle(0.35)),
        "chuansong2": (NORMAL, [(0, glide(1400, 330, 0.45, 0.6, 0.1, 2))] + whoosh(3500, 600, 0.45)),
    }


def fight():
    fire = (whoosh(350, 1400, 0.45) + thump(0.12, 110, 0.4)
            + [(0.1 + i * 0.06, hiss(3200, 2400, 0.015, 0.6)) for i in range(6)])
    return {
        "swing": (SOFT, whoosh(600, 2200, 0.16)),
        "hit": (0.4, thump(0, 190, 0.13)),
        "arrow": (SOFT, run_of("harp", [55], 0, 0.1) + whoosh(3800, 1800, 0.18, 0.02, 0.7)),
        "bolt": (SOFT, [(0, glide(1100, 380, 0.2))] + whoosh(2500, 900, 0.2, gain=0.5)),
        "cast": (0.4, [(0, glide(330, 880, 0.35, 0.6, 0.15, 2))] + whoosh(700, 3000, 0.35, gain=0.6)),
        "ultimate": (LOUD, whoosh(200, 3200, 0.45) + thump(0.4, 110, 0.7) + chord("horn", [45, 52, 57], 0.4, 0.7, 0.4)),
        "heal": (0.4, run_of("bell", [76, 81, 85, 88], 0.08, 0.7)),
        "buff": (0.4, run_of("horn", [60, 67, 72], 0.07, 0.3) + sparkle(0.15)),
        "steel": (NORMAL, whoosh(900, 3200, 0.12) + clank(0.09) + thump(0.09, 200, 0.1)),
        "fire": (NORMAL, fire),
        "1013_003": (NORMAL, fire),
        "frost": (NORMAL, run_of("bell", [100, 95, 98, 91, 94], 0.035, 0.3) + [(0, hiss(5000, 2500, 0.4, 0.8))]),
        "storm": (NORMAL, [(i * 0.04, hiss(4800, 1200, 0.05)) for i in range(3)] + [(0.1, hiss(420, 90, 0.7, 1.2))]),
        "earth": (NORMAL, thump(0, 100, 0.45) + thump(0.13, 80, 0.4) + [(0, hiss(500, 120, 0.55))]),
        "nature": (0.4, whoosh(1800, 3600, 0.35, gain=0.6) + run_of("wood", [69, 74, 76, 81], 0.06, 0.2)),
        "poison": (0.4, [(i * 0.07, glide(low, low * 2, 0.08)) for i, low in enumerate((260, 380, 220, 440, 310))]),
        "holy": (NORMAL, chord("bell", [72, 79, 84, 88], 0, 0.9) + whoosh(2000, 4500, 0.4, gain=0.4)),
        "shadow": (NORMAL, chord("horn", [43, 49], 0, 0.5) + whoosh(1500, 250, 0.55)),
        "blood": (NORMAL, whoosh(2600, 900, 0.1) + whoosh(3000, 800, 0.1, 0.1) + thump(0.16, 140, 0.2)),
    }


def clips():
    return interface() | dungeon() | {f"skill/{name}": clip for name, clip in fight().items()}
