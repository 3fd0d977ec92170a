"""The robot table: every team that the computer fields, and how it weighs its cards."""
import random

from . import balance

TEAM_SIZE = 5
# By skill role; the columns are one to three stars, then a KO card.
CARD_WEIGHTS = [[base, base + 20, base + 40, base + 200] for base in (50, 100, 70, 60, 90, 80, 80)]
# _eAICardWidgetFixConditonType, threshold, the role that gains, weight
CARD_CORRECTIONS = [(2, 0.3, 1, 60), (3, 0.5, 3, 120), (3, 0.5, 2, 50), (0, 0, 6, 40), (5, 0, 4, 60)]


class Robots:

    def __init__(self, game):
        self.game = game
        self.sheet = game.sheet(
            "m_robot", "id name$ level face score power member*15 hp_bonus attack_bonus defence_bonus status rule$",
            """card_pause card_weight*4 first_race_weight race_weight corrections correction*4""")
        self.sheet.set(card_pause=1.2, first_race_weight=10, race_weight=30, corrections=len(CARD_CORRECTIONS))
        self.sheet.down(card_weight=CARD_WEIGHTS, correction=CARD_CORRECTIONS)

    def pick(self, seed, pool, count=TEAM_SIZE, leader=None):
        """A team from the pool, the same for the same seed, with the leader and then the warriors in front."""
        dice = random.Random(seed)
        others = sorted(pool * -(-count // len(pool)), key=lambda _: dice.random())[:count - bool(leader)]
        return ([leader] if leader else []) + sorted(others,
                                                     key=lambda id: self.game.heroes[id].profession != "warrior")

    def add(self, id, members, step, level, player_level=1, **cells):
        """Only robots above player level 1 are offered as rivals in the arena and the expedition."""
        heroes = [self.game.heroes[member] for member in members]
        self.sheet.add(**{"name": heroes[0].name,
                          **cells}, id=id, level=player_level, face=list(self.game.heroes).index(members[0]),
                       power=sum(balance.power(hero, step, level) for hero in heroes),
                       member=[cell for member in members for cell in (member, step, level)])
        return id

    def add_match(self, id, members, stage, share, **cells):
        """A team with that share of the strength a player is expected to have at the stage."""
        born = sum(balance.strength(balance.born_stats(self.game.heroes[member])) for member in members)
        wanted = balance.expected_strength(stage) * share / born
        step = balance.expected_step(stage) - 1
        level = min(range(1, balance.MAX_HERO_LEVEL + 1), key=lambda level: abs(balance.growth(step, level) - wanted))
        return self.add(id, members, step, level, **cells)
