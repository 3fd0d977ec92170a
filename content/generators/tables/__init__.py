"""Makes the plain data tables, and the icons of their rows, from the lists in tables/."""
from . import activities, campaign, dungeons, events, growth, guild, heroes, items, market, missions, names, settings
from .game import Game

INPUTS = ["tables/*.txt"]

# Items and heroes come first: the others refer to them by key.
AREAS = [heroes, items, growth, settings, campaign, activities, dungeons, market, missions, events, guild, names]


def bake(out):
    game = Game(out)
    for area in AREAS:
        area.build(game)
    game.write()
