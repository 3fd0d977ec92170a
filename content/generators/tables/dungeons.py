"""The levels of the Abyss Land and the Forbidden Land."""
from kit.sheet import pair

from . import balance

ABYSS, FORBIDDEN = 1, 2
ROBOTS = 20000
PACKS = 3  # A level's ordinary monster teams are the robots that follow its boss.
MONSTERS = [5001, 5002, 5003, 5004, 5005, 5006, 5007]
BOSSES = [5048, 5050, 5049, 5051]

# The levels in each stage. The first stage of the abyss is the tutorial's.
ABYSS_STAGES = [1] + [2] * 8 + [3] * 9
ABYSS_AREAS = [
    "Cellar Stairs", "Root Halls", "The Dripping Dark", "Miners' Folly", "Bone Gallery", "The Cold Well", "Ember Deeps",
    "The Silent City", "World's Floor"
]
ABYSS_PREVIEWS = ["diamond", "godstone", "gearbox"] * 3
FORBIDDEN_STAGES = [2, 3] * 10
FORBIDDEN_PREVIEWS = ["relicbox 1", "dust 70", "relicstone 3", "ember 2", "dust 200", "relicstone 7", "ember 5",
                      "dust 300", "relicstone 11", "ember 7"]
FORBIDDEN_AREAS = [("Thorn Gate", "Nobody has trimmed the hedge since the old king's day."),
                   ("Weeping Stones", "The rocks here sweat, even in winter."),
                   ("Ash Orchard", "The trees still bear fruit. Do not eat it."),
                   ("Mirror Marsh", "Your reflection arrives a moment late."),
                   ("Giant's Kitchen", "The pots are warm and the cook is near."),
                   ("Rust Fields", "Two armies met here, and neither left."),
                   ("Lantern Tombs", "Someone keeps all these lamps lit."),
                   ("Glass Desert", "A dragon slept here for one night."),
                   ("Broken Stair", "It used to reach the sky."),
                   ("The Last Door", "It is locked from this side, for good reason.")]


def _areas(stages):
    """The first and last level of each area, which is two stages."""
    return [pair(sum(stages[:index]) + 1, sum(stages[:index + 2])) for index in range(0, len(stages), 2)]


def build(game):
    levels = game.sheet(
        "m_maplevelconfig", "row dungeon stage hero_level skin 10:boss",
        """28:trap_percent 37:chest_cost 43:abyss_area abyss_preview abyss_name forbidden_area forbidden_preview
                        forbidden_name forbidden_text""")
    stages = game.sheet("m_maplevelconfig_plus", "row dungeon stage 13:boss_reward",
                        "18:mine_risk mine_percent 21:acolyte_effect mystery_cost mystery_reward")
    _dungeon(game, levels, stages, ABYSS, ABYSS_STAGES, 6, 2.2,
             lambda s: f"{balance.coins(s, 3)} + godstone {10 + s} + {balance.gear(s + 13)} 1 + diamond 50")
    _dungeon(game, levels, stages, FORBIDDEN, FORBIDDEN_STAGES, 28, 1.8,
             lambda s: f"dust {s * 2} + relicstone {s // 15} + ember {s // 25} + relic 1 35%")
    ids = game.item_ids
    levels.set(trap_percent=8, chest_cost=10)
    levels.down(abyss_area=_areas(ABYSS_STAGES), abyss_name=ABYSS_AREAS,
                abyss_preview=[ids[key] for key in ABYSS_PREVIEWS],
                forbidden_area=_areas(FORBIDDEN_STAGES), forbidden_name=[name for name, _ in FORBIDDEN_AREAS],
                forbidden_text=[text for _, text in FORBIDDEN_AREAS],
                forbidden_preview=[game.goods(text) for text in FORBIDDEN_PREVIEWS])
    stages.set(mine_percent=10, acolyte_effect=pair(30, 20, "-"), mystery_cost=ids["pick"])
    stages.down(mine_risk=[0, 20, 40, 60, 80],
                mystery_reward=[pair(*game.goods(text), "-") for text in ("coin 2000", "godstone 10", "diamond 20")])


def _dungeon(game, levels, stages, dungeon, lengths, first_stage, stages_per_level, reward):
    """Wounds carry over from fight to fight, so each team is well below the player's strength."""
    level = 0
    for number, length in enumerate(lengths, 1):
        entry = round(first_stage + level * stages_per_level)
        stages.add(dungeon=dungeon, stage=number, boss_reward=game.drop(reward(entry)))
        for _ in range(length):
            stage = first_stage + level * stages_per_level
            level += 1
            boss = ROBOTS + dungeon * 1000 + level * 10
            game.robots.add_match(boss, game.robots.pick(boss, MONSTERS, 3, BOSSES[(number - 1) % len(BOSSES)]), stage,
                                  0.6)
            for pack in range(boss + 1, boss + 1 + PACKS):
                game.robots.add_match(pack, game.robots.pick(pack, MONSTERS, 3 if stage < 15 else 4), stage, 0.4)
            levels.add(dungeon=dungeon, stage=number, hero_level=max(1,
                                                                     balance.expected_level(entry) - 10),
                       skin=1 + (dungeon - 1 + (number - 1) // 2) % 2, boss=boss)
