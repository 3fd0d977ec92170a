"""Strengthening, talents, god weapons and companions."""
from kit.sheet import pair
from kit.sources import read_rows

from .game import parse_attr, tidy
from .items import QUALITIES
from .skills import skill_id

TALENT_LEVELS, TALENTS_PER_TREE = 20, 8
# For each slot of a tree, the slots that the window's lines lead from.
TALENT_NEEDS = [[], [0], [0], [0, 1, 2], [1, 2, 3], [4], [4], [4, 5, 6]]
WEAPON_LEVELS, LEVELS_PER_STAR, WEAPON_COOL_MS = 50, 5, 20000


def build(game):
    _strengthening(game)
    _talents(game)
    _god_weapons(game)
    _pets(game)


def _strengthening(game):
    sheet = game.sheet("m_strengthen", "row 2:quality level material_exp need 7:new_attr bonus", "iron_exp")
    for quality in range(len(QUALITIES)):
        top, spent = (min(quality + 1, 10) if quality > 1 else 0), 0
        for level in range(top + 1):
            need = tidy(40 * 1.5**quality * (level + 1)) if level < top else 0
            sheet.add(quality=quality, level=level, material_exp=tidy(10 * 1.8**quality) + spent, need=need,
                      new_attr=level in (3, 6, 9), bonus=10 * level)
            spent += need
    sheet.set(iron_exp=1)


def _talents(game):
    sheet = game.sheet("m_inborn", "row tree talent level money cost needs*4 attr status rune name$ text$ icon$",
                       "reset_cost")
    for index, talent in enumerate(read_rows("tables/talents.txt")):
        tree, slot = divmod(index, TALENTS_PER_TREE)
        icon = game.icon(f"talent_{index}", talent.glyph, "portrait")
        for level in range(1, TALENT_LEVELS + 1):
            sheet.add(tree=tree, talent=index, level=level, money=game.item_ids["talent"], cost=tidy(
                (10 + 3 * slot) * level**1.2), attr=game.attr(parse_attr(talent.attr, level)),
                      needs=[pair(index - slot + other, level) for other in TALENT_NEEDS[slot]], name=talent.name,
                      text=talent.text, icon=icon)
    sheet.set(reset_cost=100)


def _god_weapons(game):
    sheet = game.sheet("m_godequipment",
                       "row weapon level skill attr cost ember embers blessings abyss_level gem_slots", "name text")
    weapons = read_rows("tables/god_weapons.txt")
    for weapon in weapons:
        owner = 9000 + weapon.number("id")
        game.skills.add(owner, "active", weapon.skill, weapon.glyph, weapon.role, weapon.steps,
                        WEAPON_LEVELS // LEVELS_PER_STAR + 1, magic=True, cool_ms=WEAPON_COOL_MS, clip="")
        game.icon(f"icon_godweapon_00{weapon.id}", weapon.glyph, "item", weapon.colour)
        game.icon(f"icon_godweapon_00{weapon.id}_", weapon.glyph, "item", "#77777F")
        for level in range(1, WEAPON_LEVELS + 1):
            stars, awakens = level // LEVELS_PER_STAR, level % LEVELS_PER_STAR == 0 and level < WEAPON_LEVELS
            sheet.add(weapon=weapon.id, level=level, skill=skill_id(owner, "active", 1 + stars),
                      attr=game.attr(parse_attr(weapon.attr,
                                                level)), cost=tidy(15 * level**1.2) if level < WEAPON_LEVELS else 0,
                      ember=game.item_ids["ember"], embers=2 * stars if awakens else 0, blessings=min(1 + stars, 10),
                      abyss_level=weapon.abyss, gem_slots=min((stars + 1) // 2, 3))
    sheet.down(name=["None"] + [weapon.name for weapon in weapons], text=["None"] + [weapon.text for weapon in weapons])


def _pets(game):
    sheet = game.sheet(
        "m_pet", "row id name$ piece quality attr icon$ model$ scale window_scale text$ story$",
        """food food_exp charm toy level_exp charms toys level_bonus friendship_bonus star_pieces star_bonus
                       star_slots bond_stars""")
    for id, (name, kin) in enumerate([("Puddle", 5001), ("Truffle", 5002), ("Glimmer", 5007)], 1):
        hero = game.heroes[kin]
        sheet.add(id=id, name=name, piece=game.item_ids["petpiece"], quality=4, attr=game.attr(dict(hp=400, attack=20)),
                  icon=f"icon/m_{kin}", model=f"characters/player/{hero.model}", scale=0.5, window_scale=0.7,
                  text=f"A very young {hero.name}.", story="It followed you home.")
    ranks = range(1, 6)
    sheet.set(food=game.item_ids["petfood"], food_exp=10, charm=game.item_ids["petcharm"], toy=game.item_ids["pettoy"])
    sheet.down(level_exp=[50 * n for n in ranks], charms=ranks, toys=ranks, level_bonus=[500 * n for n in ranks],
               friendship_bonus=[200 * n for n in ranks], star_pieces=[10 * n for n in ranks],
               star_bonus=[1000 * n for n in ranks], star_slots=ranks, bond_stars=ranks)
