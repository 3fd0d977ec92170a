"""The curves that set the game's pace. A "stage" is a campaign level: other modes state their difficulty as one."""
import math

from .game import POWER, tidy

CAMPAIGN_LEVELS = 100
MAX_HERO_LEVEL = 240
STEP_FACTORS = [0.8, 1, 1.15, 1.35, 1.55, 1.8, 2.05, 2.35, 2.7, 3.1, 3.3, 3.5, 3.7, 3.9, 4.1]
STEP_LEVEL_CAPS = [40, 60, 80, 100, 120, 140, 160, 180, 200] + [MAX_HERO_LEVEL] * 6
BREAKTHROUGH_EVERY = 10

# Two even teams of five take about half a minute over these.
PROFESSION_STATS = {
    "warrior": dict(hp=6400, attack=320, defence=56, crit=5, hit=20),
    "mage": dict(hp=4000, attack=420, defence=32, crit=5, hit=40),
    "assassin": dict(hp=4600, attack=440, defence=40, crit=15, hit=30, dodge=60),
}
ATTACK_INTERVAL_MS = {"warrior": 1500, "mage": 1600, "assassin": 1200}
RANK_FACTORS = {"monster": dict(hp=0.7, attack=0.6), "boss": dict(hp=2.5, attack=1.25)}


def born_stats(hero):
    """The profession's stats, leaning a little to HP or to attack so that no two heroes are the same."""
    lean = 1 + (hero.number("id") * 7 % 11 - 5) / 100
    stats = dict(PROFESSION_STATS[hero.profession])
    factors = RANK_FACTORS.get(hero.rank, {})
    stats["hp"] *= lean * factors.get("hp", 1)
    stats["attack"] *= factors.get("attack", 1) / lean
    return stats


def level_factor(level):
    return 0.1 * (level - 1) + 0.001 * (level - 1)**2


def quality_factor(step):
    return 1 + 0.03 * (step - 1)


def growth(step, level):
    """What a hero's born HP, attack and defence are multiplied by."""
    return (level_factor(level) * quality_factor(step) + 1) * STEP_FACTORS[step - 1]


def power(hero, step, level):
    stats = born_stats(hero)
    grown = sum(POWER[name] * stats[name] for name in ("hp", "attack", "defence")) * growth(step, level)
    return int(grown + POWER["crit"] * stats["crit"] / 100 + sum(POWER[n] * stats.get(n, 0) for n in ("hit", "dodge")))


def strength(stats):
    """A fight goes to the side with the larger HP times damage, so this adds up over a team."""
    return math.sqrt(stats["hp"] * stats["attack"])


def expected_level(stage):
    return min(max(1, round(stage) - 4), MAX_HERO_LEVEL)


def expected_step(stage):
    """Rises after a boss, not with it, or the two would make a wall."""
    return min(3 + max(int(stage) - 1, 0) // 30, len(STEP_FACTORS))


def expected_strength(stage):
    """Five heroes who have kept up with the rewards, with the equipment and talents that came with them."""
    extras = 1 + min(stage, 100) * 0.002
    return 5 * strength(PROFESSION_STATS["warrior"]) * growth(expected_step(stage), expected_level(stage)) * extras


def level_up_coins(level):
    return tidy(60 + 20 * level + 1.2 * level**2)


def level_up_essence(level):
    return tidy(30 + 12 * level + 0.7 * level**2)


def level_up_potions(level):
    return level * 2 if level % BREAKTHROUGH_EVERY == 0 else 0


def player_exp(level):
    return tidy(50 + 30 * level + 2 * level**2)


def coins(stage, hero_levels):
    """A reward that pays for so many hero levels at that stage."""
    return f"coin {tidy(level_up_coins(max(stage - 4, 4)) * hero_levels)}"


def essence(stage, hero_levels):
    return f"essence {tidy(level_up_essence(max(stage - 4, 4)) * hero_levels)}"


def gear(stage):
    """The group of equipment that is found at a stage."""
    return f"gear{min(1 + int(stage) // 13, 9)}"
