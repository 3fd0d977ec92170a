"""Guild levels, donations, the mine and the weekly bosses."""
from kit.sheet import pair

from . import balance
from .activities import band_rewards, bands
from .game import tidy

MINE_FINDS = ["guild 20 28%", "iron 60 25%", "incense 1 10%", "coin 3000 30%", "diamond 20 7%"]
GUILD_LEVELS, BOSS_LEVELS = 10, 5
WEEKLY_BOSSES = [5048, 5050, 5051, 5049, 1008]
ROBOTS = 30000


def build(game):
    sheet = game.sheet(
        "m_guild", "row level exp production_bonus", """create_cost create_level join_level wait_hours leader_away_days
        new_leader_days donations donation_exp donation_cost donation_reward mine_tool mine_preview 18:mine_reward""")
    for level in range(1, GUILD_LEVELS + 1):
        sheet.add(level=level, exp=tidy(200 * level**1.7), production_bonus=100 * level)
    sheet.set(create_cost=300, create_level=13, join_level=13, wait_hours=0, leader_away_days=7, new_leader_days=3,
              donations=3, donation_exp=10, mine_tool=game.item_ids["pick"],
              mine_preview=game.drop(" + ".join(MINE_FINDS)))
    # The guild log names a find by a drop table that holds nothing else.
    game.drops(" ".join(find.split()[:2]) for find in MINE_FINDS)
    sheet.down(
        donation_cost=[pair(*game.goods(cost)) for cost in ("incense 1", "coin 5000", "essence 3000")],
        donation_reward=game.drops([
            "guild 60 + pick 2 + scroll 1 5%", "guild 30 + pick 1 50%", "guild 30 + pick 1 50%"
        ]), mine_reward=game.drops(f"guild {50 * level} + diamond {20 * level}" for level in range(1, 11)))
    _bosses(game)


def _bosses(game):
    sheet = game.sheet("m_guildboss", "row week level guild_level robot hp reward",
                       f"per_day levels band band_reward*{BOSS_LEVELS}")
    for week, boss in enumerate(WEEKLY_BOSSES, 1):
        for level in range(BOSS_LEVELS):
            stage = 25 + 20 * level
            step, hero_level = balance.expected_step(stage), balance.expected_level(stage)
            sheet.add(week=week, level=level, guild_level=1 + 2 * level,
                      hp=tidy(400000 * balance.growth(step, hero_level)),
                      robot=game.robots.add(ROBOTS + week * 10 + level, [boss], step, hero_level),
                      reward=game.drop(f"guild {40 + 20 * level} + {balance.coins(stage, 1)} + pick 1 + incense 1"))
    sheet.set(per_day=2, levels=BOSS_LEVELS)
    sheet.down(band=bands(),
               band_reward=zip(*(band_rewards(game, guild=400 * n, ember=2 * n) for n in range(1, BOSS_LEVELS + 1))))
