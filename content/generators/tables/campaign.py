"""The campaign: its fights, rewards and milestones, and the idle income that follows it."""
from kit.sources import read_rows

from . import balance
from .game import tidy
from .robots import Robots

ROBOTS = 1000
CHAPTER_LENGTH = 10
LAST_GENEROUS_LEVEL = 40  # Up to here the welcome gifts keep a player ahead of the curve, so bosses must do more.
# The tutorial's fights as (team, step, level). All are sure wins but the sixth, which needs the borrowed hero.
OPENING = [([5001, 5001], 1, 1), ([5002, 5001, 5001], 1, 1), ([5003, 5001, 5004], 1, 1), ([5002, 5003, 5005], 1, 2),
           ([5003, 5002, 5004, 5005], 1, 2), ([5048, 5003, 5002, 5004, 5005], 2, 24), ([5001, 5002, 5004, 5007], 1, 3),
           ([5003, 5003, 5004, 5005], 1, 4), ([5002, 5001, 5003, 5004, 5007], 1, 4), ([5048, 5001, 5004], 1, 2)]
# Extra HP, so that these fights outlast the lessons taught during them.
LESSON_HP_PERCENT = {1: 20, 2: 60}
# What the tutorial needs next: summons and something to equip. A gift of a hero opens the summon display, so those wait
# until the player is no longer being led.
OPENING_GIFTS = {
    1: "scroll 1", 2: "gear2101 1", 3: "gear2121 1", 4: "scroll 1", 5: "gear2201 1", 6: "scroll 10", 7: "potion 10",
    8: "diamond 50", 9: "potion 20", 10: "abysskey 3 + potion 100", 12: "hero1038 1", 14: "hero1021 1", 16: "hero1007 1"
}
# Special rules by level: the kind, whose words are game text 5300 + kind, and its value, which may name a status.
RULES = {
    15: (1, 1), 25: (3, 1006), 35: (4, 1), 45: (5, "keen"), 55: (6, "thirst"), 65: (7, "hardened"), 75: (3, 1026),
    85: (4, 2)
}


def enemy_share(level):
    """The enemy's strength against an up-to-date team: gentle at first, and stiffer at each boss."""
    if level % CHAPTER_LENGTH == 0:
        return 1 if level <= LAST_GENEROUS_LEVEL else 0.9
    return min(0.55 + 0.015 * (level - len(OPENING)), 0.8)


def build(game):
    game.robots = Robots(game)
    game.chapters = read_rows("tables/chapters.txt")
    sheet = game.sheet("m_levelconfig", "level scene robot reward 4:chapter$",
                       "milestone milestone_reward big chapter_start chapter_reward")
    for level in range(1, balance.CAMPAIGN_LEVELS + 1):
        chapter = game.chapters[(level - 1) // CHAPTER_LENGTH]
        sheet.add(scene=chapter.scene, robot=_enemies(game, level, chapter), reward=game.drop(_reward(level)),
                  chapter=chapter.name)
    milestones = range(4, balance.CAMPAIGN_LEVELS + 1, 2)
    sheet.down(milestone=milestones, milestone_reward=game.drops(map(_milestone_reward, milestones)),
               big=[level % CHAPTER_LENGTH == 0 for level in milestones],
               chapter_start=range(1, balance.CAMPAIGN_LEVELS, CHAPTER_LENGTH),
               chapter_reward=game.drops([f"diamond {50 + 25 * index}" for index in range(len(game.chapters))]))
    _idle(game)


def _enemies(game, level, chapter):
    if level <= len(OPENING):
        return game.robots.add(ROBOTS + level, *OPENING[level - 1], hp_bonus=LESSON_HP_PERCENT.get(level, 0) * 100)
    boss = chapter.number("boss") if level % CHAPTER_LENGTH == 0 else None
    team = game.robots.pick(level, [int(id) for id in chapter.foes.split()], leader=boss)
    return game.robots.add_match(ROBOTS + level, team, level, enemy_share(level), rule=_rule(game, level))


def _rule(game, level):
    if level not in RULES:
        return ""
    kind, value = RULES[level]
    return kind, game.statuses.id(value, 1) if isinstance(value, str) else value


def _reward(level):
    """A win pays for about three of the five hero levels that the next fight expects; the rest is earned elsewhere."""
    parts = [
        balance.coins(level, 3.5),
        balance.essence(level, 3.5), f"exp {tidy(balance.player_exp((level + 1) // 2) / 2)}"
    ]
    if level in OPENING_GIFTS:
        parts.append(OPENING_GIFTS[level])
    else:
        parts += [f"potion {level * 2 // 3}", f"{balance.gear(level)} 1" if level % 2 else "diamond 30"]
    return " + ".join(parts)


def _milestone_reward(level):
    if level % CHAPTER_LENGTH:
        return ["diamond 100", "scroll 2", "raresoul 30", "banner 1"][level // 2 % 4]
    return "racestone 1 + diamond 300" if level % (3 * CHAPTER_LENGTH) == 0 else "scroll 10 + diamond 200"


def _idle(game):
    """An hour away pays for about two hero levels."""
    sheet = game.sheet("m_idle", "level coins essence exp iron_per_hour",
                       "10:offline_minutes 23:quick_reset quick_count quick_cost quick_minutes")
    for level in range(1, balance.CAMPAIGN_LEVELS + 2):
        sheet.add(coins=round(balance.level_up_coins(level + 3) / 30),
                  essence=round(balance.level_up_essence(level + 3) / 30),
                  exp=max(1, round(balance.player_exp(level // 2) / 400, 1)), iron_per_hour=5 + level)
    costs = [0, 50, 80, 100, 150, 200, 300]
    sheet.set(offline_minutes=720, quick_reset=0, quick_count=len(costs))
    sheet.down(quick_cost=costs, quick_minutes=[120] * len(costs))
