"""The name library and the words that names and chat may not hold."""
import itertools
import random

LIBRARY_SIZE = 5000
FIRST_HALVES = """Amber Ash Birch Black Bold Bright Brook Cinder Cloud Copper Dawn Deep Dusk Elder Ember Fair
    Fell Fern Flint Frost Gale Gold Green Grey Hazel High Holly Iron Ivy Lark Long Marsh Mist Moon Moss North
    Oak Pine Rain Raven Red Reed River Rowan Rune Silver Snow Star Stone Storm Sun Swift Thorn True West Wild
    Willow Wind Winter Wolf""".split()
SECOND_HALVES = """bane beard blade bloom bough bow brand briar brow cloak crest dale fang field fire foot ford
    forge gate glen guard hand hart haven hawk heart helm hill horn keep leaf light mane mantle mere ridge rider
    root runner seeker shade shield song spear spring stride tail vale walker ward watch water weaver well
    whisper wick wing wood wright""".split()
# A random name joins an entry below 1000 to one above it, but a robot's may begin with any of the first 2000,
# so every entry starts with a capital.
FIRST_HALF_ENTRIES = 1000
ROBOT_NAMES = 2000
BAD_WORDS = ["fuck", "Fuck", "FUCK", "shit", "Shit", "SHIT", "bitch", "Bitch", "asshole", "Asshole", "GameMaster"]


def _shuffled(words, count):
    dice = random.Random(count)
    return sorted(itertools.islice(itertools.cycle(words), count), key=lambda _: dice.random())


PARTS = [
    part.title() for part in _shuffled(FIRST_HALVES, FIRST_HALF_ENTRIES) +
    _shuffled(SECOND_HALVES, LIBRARY_SIZE - FIRST_HALF_ENTRIES)
]


def robot_name(id):
    """The name that the game derives from a robot's id."""
    return PARTS[id % ROBOT_NAMES] + PARTS[id % ROBOT_NAMES + ROBOT_NAMES]


def build(game):
    library = game.sheet("namelib", "row part$")
    for part in PARTS:
        library.add(part=part)
    bad_words = game.sheet("badname", "word$")
    for word in BAD_WORDS:
        bad_words.add(word=word)
