"""The item table, and the groups from which random items drop."""
from kit import tiles
from kit.sheet import pair
from kit.sources import read_rows

from .game import parse_attr, tidy
from .heroes import BORN_STEPS, of_rank
from .skills import skill_id

# kind: (_eItemType, its name in the item dialog)
KINDS = {
    "money": (4, "Currency"), "gear": (1, "Equipment"), "hero": (2, "Hero"), "consumable": (3, "Dungeon supply"),
    "material": (4, "Material"), "relic": (6, "Relic"), "soul": (7, "Soulstone"), "pack": (8, "Pack"), "timedpack":
    (8, "Pack"), "remains": (9, "Remains"), "rune": (11, "Rune"), "gem": (12, "Gem")
}
STACK = 9999
DROPPED_AFTER_RUN, KEPT_FOR_RUNS = 1, 2
HERO_STONES, GEAR, REMAINS, RUNES, FRAME_PACKS, RANDOM_ATTRIBUTES = 10000, 2000, 4001, 4501, 520, 100
FRAMES = 32

QUALITIES = ["Worn", "Sturdy", "Fine", "Superior", "Runed", "Exalted", "Heroic", "Fabled", "Mythic", "Eternal"]
GEAR_SLOTS = [dict(attack=36), dict(hp=280, defence=3), dict(hp=360, defence=5), dict(hp=200, attack=12)]
GEAR_CLASSES = {
    "warrior": [("Sword", "broadsword"), ("Helm", "barbute"), ("Cuirass", "breastplate"), ("Greaves", "leg-armor")],
    "mage": [("Staff", "wizard-staff"), ("Hat", "pointy-hat"), ("Robe", "robe"), ("Slippers", "tabi-boot")],
    "assassin": [("Daggers", "daggers"), ("Hood", "hood"), ("Jerkin", "leather-armor"), ("Boots", "boots")],
}
GEAR_TINTS = [
    "#C9C2B4", "#E4DCC8", "#E8F0FA", "#CFE6FF", "#F1E2FF", "#FFD9F6", "#FFF0C2", "#FFE08A", "#FFE2D0", "#FFFFFF"
]
# What one star of each random attribute gives.
RANDOM_ATTRIBUTE_STARS = dict(hp=120, attack=6, defence=1, crit=0.3, crit_damage=1, dodge=4, hit=4, speed=0.3)
# first id, name, glyph, colour, attribute of level 1
GEMS = [(70, "Ruby", "rupee", "#FF7A7A", "attack=20"), (80, "Emerald", "emerald", "#7FE8A0", "hp=400"),
        (90, "Sapphire", "saphir", "#8FC0FF", "defence=4"), (100, "Topaz", "topaz", "#FFD25E", "crit=0.5")]
GEM_LEVELS = 8
RELIC_LEVELS = 10


class Items:

    def __init__(self, game):
        self.game = game
        self.sheet = game.sheet(
            "m_item", """id type sub name$ text$ type_name$ icon$ model$ sells_for price player_level quality
                stack cool_group cool_seconds effect value when target grows gear_class attr random_attrs suit
                half_suit cost*2 opens_into quick_slot in_runs hours extra_power sources$ score""")

    def add(self, id, kind, key=None, **cells):
        if key:
            self.game.item_ids[key] = id
        self.sheet.add(**{"id": id, "type": KINDS[kind][0], "type_name": KINDS[kind][1], "stack": STACK, **cells})
        return id


def build(game):
    items = Items(game)
    listed = read_rows("tables/items.txt")
    game.item_ids.update((row.key, row.number("id")) for row in listed)
    for generate in (_hero_stones, _gear, _gems, _relics):
        generate(game, items)
    for row in listed:
        _listed(game, items, row)
    _frames(game, items)
    _remains(game, items)


def _listed(game, items, row):
    contents = game.drop(row.holds) if row.holds else 0
    consumable = row.kind == "consumable"
    items.add(row.number("id"), row.kind, sub=row.sub, name=row.name, text=row.text, quality=row.quality,
              icon=game.icon(f"item_{row.id}", row.glyph, "item", row.colour), price=row.price or 0, value=row.value
              or contents, opens_into=contents, sources=row.sources, quick_slot=row.sub if consumable else 0,
              in_runs=KEPT_FOR_RUNS if consumable else 0, hours=72 if row.kind == "timedpack" else 0)
    if row.kind == "money":
        game.out.asset(f"text/{row.number('id') - 1}.svg", tiles.draw("item", row.glyph, row.colour))


def _hero_stones(game, items):
    for rank, step in BORN_STEPS.items():
        game.group(f"{rank}_hero", [
            items.add(HERO_STONES + hero.number("id"), "hero", f"hero{hero.id}", name=hero.name, quality=step,
                      text=f"{hero.name}, the {rank} {hero.race} {hero.profession}, joins you.", value=hero.id,
                      icon=f"icon/m_{hero.id}") for hero in of_rank(game, rank)
        ])


def _gear(game, items):
    """A random attribute's id ends in its stars; a piece draws from the ids between the two of its pair."""
    for kind, (name, star) in enumerate(RANDOM_ATTRIBUTE_STARS.items()):
        for stars in range(10):
            game.attr({name: star * (stars + 1)}, RANDOM_ATTRIBUTES + kind * 10 + stars)
    random_attrs = pair(RANDOM_ATTRIBUTES + 1, RANDOM_ATTRIBUTES + len(RANDOM_ATTRIBUTE_STARS) * 10 - 1, "-")
    for quality, adjective in enumerate(QUALITIES):
        pieces = []
        for gear_class, (class_name, slots) in enumerate(GEAR_CLASSES.items(), 1):
            for slot, (noun, glyph) in enumerate(slots):
                id = GEAR + gear_class * 100 + slot * 10 + quality
                attr = {name: value * 1.7**quality for name, value in GEAR_SLOTS[slot].items()}
                pieces.append(
                    items.add(id, "gear", f"gear{id}", sub=slot, name=f"{adjective} {noun}",
                              text=f"Worn by {class_name} heroes.", icon=game.icon(f"item_{id}", glyph, "item",
                                                                                   GEAR_TINTS[quality]),
                              quality=quality, stack=1, gear_class=gear_class, attr=game.attr(attr),
                              random_attrs=random_attrs if quality > 1 else 0, sells_for=tidy(100 * 1.8**quality),
                              opens_into=game.drop(f"iron {tidy(10 * 1.8 ** quality)}"), sources="6;9;10"))
        game.group(f"gear{quality}", pieces)


def _gems(game, items):
    for level in range(1, GEM_LEVELS + 1):
        game.group(f"gem{level}", [
            items.add(first + level - 1, "gem", sub=chain, name=f"{name} {level}", quality=level - 1, sources="15",
                      text="Set it in a god weapon to strengthen the heroes it blesses.", icon=game.icon(
                          f"item_{first}", glyph, "item", colour), attr=game.attr(parse_attr(attr, level**1.5)))
            for chain, (first, name, glyph, colour, attr) in enumerate(GEMS)
        ])


def _relics(game, items):
    dust, stone = game.item_ids["dust"], game.item_ids["relicstone"]
    relics = read_rows("tables/relics.txt")
    for relic in relics:
        family = relic.number("family")
        owner = 8000 + family
        game.skills.add(owner, "passive", relic.name, relic.glyph, "strengthen", relic.steps, 4, relic.when)
        for level in range(RELIC_LEVELS + 1):
            skill_level = 1 + level // 3
            cost = [(dust, 50 * (level + 1)), (stone, level * 2)] if level < RELIC_LEVELS else []
            items.add(family * 100 + level, "relic", name=relic.name, quality=4 + level // 2, stack=1, cost=cost,
                      text=game.skills.description(relic.steps, relic.when, skill_level), sources="12;11",
                      icon=game.icon(f"item_{family * 100}", relic.glyph, "item",
                                     "#FFE9A8"), extra_power=40 * skill_level,
                      value=skill_id(owner, "passive",
                                     skill_level), attr=game.attr(parse_attr(relic.attr, 1 + level * 0.4)),
                      opens_into=game.drop(f"dust {100 + 25 * level * (level + 1)}"))
    game.group("relic", [relic.number("family") * 100 for relic in relics])


def _frames(game, items):
    for frame in range(1, FRAMES):
        items.add(FRAME_PACKS + frame, "pack", f"frame{frame}", sub=3, name=f"Portrait Frame {frame + 1}", quality=6,
                  text="Open it to unlock a frame for your portrait.", icon=f"icon/frame_pack{frame + 1}", value=frame)


def _remains(game, items):
    next_id = {"remains": REMAINS, "rune": RUNES}
    for index, row in enumerate(read_rows("tables/remains.txt"), 1):
        is_rune = row.kind == "rune"
        icon = game.icon(f"item_{next_id[row.kind]}", row.glyph, "item", "#BFF5F0" if is_rune else "#FFF0C2")
        for tier in (1, ) if is_rune else (1, 2, 3, 4):
            if row.value.isdigit():
                value = words = row.number("value") * (tier + 1) // 2
            else:
                value, words = game.statuses.id(row.value, tier), game.statuses.effect(row.value, tier)
            items.add(next_id[row.kind], row.kind, sub=0 if is_rune else index, name=row.name,
                      text=row.text.format(words), icon=icon, quality=4 if is_rune else tier * 2, stack=1,
                      effect=row.effect, value=value, when=row.when, target=row.target, grows=row.grows,
                      in_runs=DROPPED_AFTER_RUN, score=10 * tier)
            next_id[row.kind] += 1
