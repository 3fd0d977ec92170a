"""Heroes, their skills and statuses, and the rules by which they grow."""
from kit.sources import read_rows

from . import balance
from .skills import SLOTS, Skills
from .statuses import Statuses

RACES = ["", "human", "beast", "shadow", "god"]
BEATS = {"human": "beast", "beast": "shadow", "shadow": "human", "god": ""}
PROFESSIONS = ["warrior", "mage", "assassin"]
BORN_STEPS = {"common": 1, "rare": 2, "elite": 4}
BOOK_FLAGS = {"common": 2, "rare": 1, "elite": 1}
NORMAL_ATTACKS = {"melee": ("Strike", "sword-wound"), "arrow": ("Shot", "high-shot"), "bolt": ("Bolt", "magic-swirl")}
# The hero level at which each skill level is reached.
SKILL_LEVELS = {"normal": [1], "active": [1, 21, 61, 101], "ko": [1, 41, 81, 121], "passive": [11, 51, 91]}

NONE, SAME_HERO, SAME_RACE = 0, 1, 2
# name, highest step for a hero born here, and what awakening takes: which heroes, how many, of which step
STEPS = [("Common", 1, NONE, 1, 1), ("Rare", 7, SAME_HERO, 2, 2), ("Rare+", 7, SAME_RACE, 2, 3),
         ("Elite", 15, SAME_HERO, 1, 4), ("Elite+", 15, SAME_RACE, 2, 5), ("Legendary", 15, SAME_HERO, 1, 5),
         ("Legendary+", 15, SAME_RACE, 1, 7), ("Mythic", 15, SAME_RACE, 1, 7), ("Mythic+", 15, SAME_HERO, 2, 5),
         ("Ascended", 15, SAME_HERO, 1, 5), ("Ascended I", 15, SAME_HERO, 1, 5), ("Ascended II", 15, SAME_HERO, 1, 5),
         ("Ascended III", 15, SAME_HERO, 1, 5), ("Ascended IV", 15, SAME_HERO, 1, 5), ("Ascended V", 15, NONE, 1, 5)]
COIN, ESSENCE, POTION = 5, 6, 8


def of_rank(game, *ranks, race=None):
    return [hero for hero in game.heroes.values() if hero.rank in ranks and race in (None, hero.race)]


def build(game):
    game.heroes = {hero.number("id"): hero for hero in read_rows("tables/heroes.txt")}
    game.statuses = Statuses()
    game.statuses.write(game)
    game.skills = Skills(game)
    _roster(game)
    _progression(game)


def _roster(game):
    sheet = game.sheet(
        "m_role", """row id name$ profession gear_class race beats book attr attack_ms skill*4 more_actives$
        more_passives$ icon$ model$ scale window_scale step_volume text$ story$ trait$*3""")
    lore = {row.id: row for row in read_rows("tables/hero_lore.txt")}
    skills = read_rows("tables/skills.txt")
    for id, hero in game.heroes.items():
        slots = _skills(game, hero, [skill for skill in skills if skill.hero == hero.id])
        profession = PROFESSIONS.index(hero.profession)
        sheet.add(id=id, name=hero.name, profession=profession, gear_class=profession + 1, race=RACES.index(hero.race),
                  beats=RACES.index(BEATS[hero.race]), book=BOOK_FLAGS.get(hero.rank, 0),
                  attr=game.attr(balance.born_stats(hero), id), attack_ms=balance.ATTACK_INTERVAL_MS[hero.profession],
                  skill=[id * 10 + digit if slot in slots else 0
                         for slot, digit in SLOTS.items()], icon=game.icon(f"m_{id}", hero.glyph, "portrait"),
                  model=f"characters/player/{hero.model}", scale=1, window_scale=1, step_volume=0.6,
                  text=lore[hero.id].title, story=lore[hero.id].story, trait=lore[hero.id].traits.split(", "))


def _skills(game, hero, skills):
    """Writes a hero's skills and returns the slots they fill."""
    id, magic = hero.number("id"), hero.attack == "bolt"
    game.skills.add(id, "normal", *NORMAL_ATTACKS[hero.attack], "damage", "foe hit=100", 1, magic=magic)
    for skill in skills:
        game.skills.add(id, skill.slot, skill.name, skill.glyph, skill.role, skill.steps, len(SKILL_LEVELS[skill.slot]),
                        skill.when, magic)
    return {"normal"} | {skill.slot for skill in skills}


def _progression(game):
    sheet = game.sheet(
        "m_roleplus", "level", """steps step_name highest_step material material_count material_step
            quality_factor step_factor dismiss_coins dismiss_item dismiss_count skill_levels level_cap
            level_factor cost_item cost*4 relic_step race_name reset_cost bond_status rollback_cost
            rollback_hero""")
    steps, levels = range(1, len(STEPS) + 1), range(1, balance.MAX_HERO_LEVEL + 1)
    for _ in levels:
        sheet.add()
    sheet.set(steps=len(STEPS), reset_cost=20, rollback_cost=300)
    sheet.down(**dict(zip(["step_name", "highest_step", "material", "material_count", "material_step"], zip(*STEPS))))
    sheet.down(
        quality_factor=[round(balance.quality_factor(step) * 10000) for step in steps],
        step_factor=[round(factor * 10000) for factor in balance.STEP_FACTORS], level_cap=balance.STEP_LEVEL_CAPS,
        dismiss_coins=[20 * step**2 for step in steps], dismiss_item=[ESSENCE for _ in steps],
        dismiss_count=[200 * step for step in steps], skill_levels=SKILL_LEVELS.values(),
        level_factor=[round(balance.level_factor(level) * 10000) for level in levels],
        cost_item=[COIN, ESSENCE, POTION, 0], cost=[
            (balance.level_up_coins(n), balance.level_up_essence(n), balance.level_up_potions(n), 0) for n in levels
        ], relic_step=[4, 6], race_name=[race.title() for race in RACES[1:]
                                         ], bond_status=[0] + [game.statuses.id("bond", tier) for tier in (1, 2, 3, 4)],
        rollback_hero=[0] + [of_rank(game, "rare", race=race)[0].id for race in RACES[1:]])
