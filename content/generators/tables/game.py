"""What the table builders share: the sheets, attribute rows, item keys, rewards and icons."""
from kit import tiles
from kit.sheet import Sheet

ATTRIBUTES = (
    "hp attack defence crit crit_damage crit_guard dodge hit physical_guard magic_guard guard damage lifesteal "
    "speed hp_base attack_base defence_base hp_all attack_all defence_all dodge_percent hit_percent").split()
WHOLE_ATTRIBUTES = {"hp", "attack", "defence", "dodge", "hit"}
# Power for one point of a whole attribute, or for 100% of another.
POWER = dict(hp=0.025, attack=0.4, defence=1, crit=300, crit_damage=120, crit_guard=120, dodge=0.3, hit=0.3,
             physical_guard=250, magic_guard=250, guard=500, damage=500, lifesteal=300, speed=300)

FIRST_FREE_ATTRIBUTE = 10000
FIRST_FREE_DROP = 100000
FIRST_DROP_GROUP = 1000000
DROP_ENTRIES = 20
CERTAIN = 10000
LARGEST_STACK = 60000  # A stack's count travels in 16 bits.


def parse_options(text):
    """ "a=1 b" as {"a": "1", "b": ""}."""
    return dict(word.partition("=")[::2] for word in text.split())


def parse_attr(text, factor=1):
    return {name: float(value) * factor for name, value in parse_options(text).items()}


def tidy(amount):
    """An amount rounded to two digits, as a person would have written it."""
    amount = max(1, round(amount))
    return round(amount, min(0, 2 - len(str(amount))))


class Game:

    def __init__(self, out):
        self.out = out
        self.sheets = {}
        self.item_ids = {}
        self.group_members = {}
        self._attr_ids = {}
        self._drop_ids = {}
        self._attrs = self.sheet("m_attr", "id " + " ".join(ATTRIBUTES))
        self._attrs.add(id=1, **POWER)
        self._drops = self.sheet("m_droptable", f"id counted pick_one entry*{DROP_ENTRIES}")

    def sheet(self, name, records, lists=""):
        self.sheets[name] = Sheet(records, lists)
        return self.sheets[name]

    def icon(self, name, glyph, style, colour=""):
        """Draws a tile, if it is new, and returns its path."""
        path = f"icon/{name}"
        if f"assets/{path}.svg" not in self.out.paths:
            self.out.asset(f"{path}.svg", tiles.draw(style, glyph, colour))
        return path

    def attr(self, values, id=None):
        """The id of an attribute row. Whole attributes are amounts, the others percentages."""
        cells = {name: round(value if name in WHOLE_ATTRIBUTES else value * 100) for name, value in values.items()}
        key = id or tuple(cells.items())
        if key not in self._attr_ids:
            self._attr_ids[key] = id or FIRST_FREE_ATTRIBUTE + len(self._attr_ids)
            self._attrs.add(id=self._attr_ids[key], **cells)
        return self._attr_ids[key]

    def goods(self, text):
        """ "coin 500" as (item id, amount)."""
        key, amount = text.split()
        return self.item_ids[key], int(amount)

    def drop(self, reward, id=None):
        """The id of the drop table for "coin 500 + gear2 1 30%"; each entry is rolled by itself."""
        key = id or reward
        if key not in self._drop_ids:
            self._drop_ids[key] = id or FIRST_FREE_DROP + len(self._drop_ids)
            self._drops.add(id=self._drop_ids[key], counted=1, entry=[self._entry(part) for part in reward.split("+")])
        return self._drop_ids[key]

    def drops(self, rewards, first_id=None):
        """Drop tables for a list of rewards, with consecutive ids if the first is given."""
        return [self.drop(reward, first_id and first_id + index) for index, reward in enumerate(rewards)]

    def _entry(self, text):
        key, amount, *chance = text.split()
        rate = round(float(chance[0].rstrip("%")) * 100) if chance else CERTAIN
        return self.item_ids[key], min(int(amount), LARGEST_STACK), rate

    def group(self, key, members):
        """Makes `key` stand in rewards for one of the member items, each as likely as the next."""
        self.item_ids[key] = FIRST_DROP_GROUP + len(self.group_members)
        self.group_members[key] = members
        entries = [(member, 1, CERTAIN // len(members)) for member in members]
        self._drops.add(id=self.item_ids[key], counted=1, pick_one=1, entry=entries)

    def write(self):
        for name, sheet in self.sheets.items():
            self.out.table(name, sheet.text())
