"""The skill table: turns the steps written in skills.txt into rows, and into the words that describe them."""
import re

from .game import parse_options

SLOTS = {"normal": 1, "active": 2, "ko": 3, "passive": 4}
CLIPS = {"normal": "ATTACK", "active": "SKILL1", "ko": "SKILL2", "passive": ""}
ROLES = {
    "damage": (1, "#C8502B"), "defence": (2, "#3E6FB0"), "recovery": (3, "#3F9B55"), "control": (4, "#2F9CB0"),
    "strengthen": (5, "#C9922A"), "weaken": (6, "#7A4AA8")
}
TIMER_MS = 8000
# name: (_eSkillActiveConditionType, how the description opens)
TRIGGERS = {
    "": (0, ""), "timer": (2, f"Every {TIMER_MS // 1000} seconds, "), "half": (4, "On first falling below half HP, "),
    "death": (9, "On falling, "), "start": (11, "As the fight opens, "), "kill": (12, "After each kill, ")
}

SELF, ALLY, PACK, ENEMY = 0, 1, 2, 9
LOWEST, HIGHEST = 1, 3
# name: (words, cells)
TARGETS = {
    "self": ("this hero", dict(side=SELF, count=1)),
    "pack": ("the pack", dict(side=PACK, count=4)),
    "ally": ("the most wounded ally", dict(side=ALLY, count=1, choice=LOWEST)),
    "allies2": ("the two most wounded allies", dict(side=ALLY, count=2, choice=LOWEST)),
    "allies": ("all allies", dict(side=ALLY, count=8, choice=LOWEST)),
    "foe": ("the target", dict(side=ENEMY, count=1)),
    "foes2": ("two enemies", dict(side=ENEMY, count=2)),
    "foes3": ("three enemies", dict(side=ENEMY, count=3)),
    "foes": ("all enemies", dict(side=ENEMY, count=8)),
    "weakest": ("the most wounded enemy", dict(side=ENEMY, count=1, choice=LOWEST)),
    "strongest": ("the enemy with the most attack", dict(side=ENEMY, count=1, choice=HIGHEST, choice_param=1)),
    "line": ("up to three enemies in a line", dict(side=ENEMY, count=3, area=1, size=[3, 14, 0, 0])),
    "area": ("the enemy's front line", dict(side=ENEMY, count=3, area=2, size=[10, 5, 0, 0])),
    "circle": ("up to three enemies close together", dict(side=ENEMY, count=3, area=3, size=[4, 0, 0, 0])),
    "fan": ("up to three enemies in an arc", dict(side=ENEMY, count=3, area=4, size=[4.5, 120, 0, 0])),
}

NORMAL_HIT_MS, FIRST_STEP_MS, NEXT_STEP_MS = 450, 500, 250
MELEE_REACH, ANYWHERE = 1.2, 1000
GROWTH_PER_LEVEL, GROWTH_PER_STAR = 0.12, 0.35
SUMMON_MS = 12000
SUMMON_ATTR = dict(hp_all=-60, attack_all=-50)


def skill_id(owner, slot, level, star=1):
    return (owner * 10 + SLOTS[slot]) * 10000 + level * 100 + star * 10 + 1


class Step:
    """One step at one level: its cells and its sentences."""

    def __init__(self, game, text, level, star):
        target, _, rest = text.strip().partition(" ")
        self.game, self.level = game, level
        self.scale = (1 + GROWTH_PER_LEVEL * (level - 1)) * (1 + GROWTH_PER_STAR * (star - 1))
        self.whom, cells = TARGETS[target]
        self.cells = {"size": [0, 0, 0, 0], **cells}
        self.words = []
        for verb, value in parse_options(rest).items():
            self.words.append(getattr(self, f"_{verb}")(value))
        self.text = " ".join(self.words)

    def _effect(self, kind, *params):
        assert "effect" not in self.cells, "a step has room for one effect"
        self.cells.update(effect=kind, param=params)

    def _status_id(self, key):
        return self.game.statuses.id(key, self.level)

    def _status_words(self, keys, chance=""):
        """ "The target cannot act for 2s." """
        statuses = self.game.statuses
        several = self.cells["count"] > 1
        if self.words:
            subject = "each" if several else "it"
        else:
            subject = f"each of {self.whom}".replace("each of all allies", "each ally") if several else self.whom
        effects = []
        for key in keys:
            seconds = int(statuses.rows[key].number("seconds") * 2) / 2
            effects.append(statuses.effect(key, self.level) + (f" for {seconds:g}s" if seconds else ""))
        sentence = (f"{chance}% of the time, " if chance else "") + f"{subject} {' and '.join(effects)}."
        return sentence[0].upper() + sentence[1:]

    def _hit(self, percent):
        percent = round(int(percent) * self.scale)
        self.cells.update(damage=1, factor=percent * 100)
        return f"Hits {self.whom} for {percent}% of attack."

    def _fixed(self, amount):
        amount = int(amount) * self.level * (self.level + 1) // 2
        self.cells.update(damage=2, factor=amount)
        return f"Deals {amount} damage to {self.whom}."

    def _maxhp(self, percent):
        self.cells.update(hp_damage=int(percent) / 100)
        return f"Adds {percent}% of their max HP."

    def _percard(self, percent):
        self.cells.update(damage=3, more_params=int(percent) * 100)
        return f"Adds {percent}% of their HP for each card in the enemy's hand."

    def _drain(self, percent):
        self._effect(1, percent)
        return f"Heals this hero for {percent}% of the damage."

    def _share(self, percent):
        self._effect(2, percent, 3)
        return f"Three allies share {percent}% of the damage as healing."

    def _status(self, text):
        statuses = [part.partition(":")[::2] for part in text.split("+")]
        self._effect(3, *(cell for key, chance in statuses for cell in (self._status_id(key), int(chance or 0) * 100)))
        return self._status_words([key for key, _ in statuses], chance=statuses[0][1])

    def _cleanse(self, _):
        self._effect(4)
        return f"Cures the ailments of {self.whom}."

    def _dispel(self, _):
        self._effect(5)
        return "Strips their blessings."

    def _summon(self, hero):
        self._effect(6, hero, 1, self.game.attr(SUMMON_ATTR), SUMMON_MS)
        return f"Summons a fighter for {SUMMON_MS // 1000} seconds."

    def _blink(self, key):
        self._effect(7, self._status_id(key))
        return f"{self._status_words([key])} This hero then leaps to the next enemy."

    def _heal(self, percent):
        percent = round(int(percent) * self.scale)
        self._effect(8, percent)
        return f"Heals {self.whom} for {percent}% of attack."

    def _bloodprice(self, key):
        self._effect(9, self._status_id(key), 10)
        return f"Pays 10% of current HP. {self._status_words([key])}"

    def _energy(self, amount):
        self._effect(11, amount)
        return f"Gains {amount} energy."

    def _sap(self, amount):
        self._effect(12, amount)
        return f"The enemy loses {amount} energy."

    def _revive(self, percent):
        self._effect(13, 1, percent)
        return f"Once a fight, revives a fallen ally with {percent}% HP."

    def _redraw(self, cards):
        self._effect(14, cards)
        return f"Draws a new hand with {cards} more card."

    def _lock(self, seconds):
        self._effect(15, int(seconds) * 10000)
        return f"The enemy draws no cards for {seconds} seconds."

    def _haste(self, percent):
        self._effect(16, int(percent) * 100, 8 * 10000, 1)
        return f"Draws a card, and cards come {percent}% faster for 8 seconds."


def describe(steps):
    """The steps' sentences, with a repeated blow told once."""
    texts = [step.text for step in steps]
    first = steps[0].words[0]
    if len(steps) > 1 and all(step.words[0] == first for step in steps):
        times = {2: "twice", 3: "three times"}[len(steps)]
        texts = [first.replace(" for ", f" {times} for ")] + [word for step in steps for word in step.words[1:]]
    return " ".join(texts)


class Skills:

    def __init__(self, game):
        self.game = game
        self.sheet = game.sheet(
            "m_skill", """row id 3:main level star step prepare_ms side count choice choice_param area size
            trigger damage factor hp_damage effect param*4 more_params$ magic role reach cool_ms mp when lasts_ms
            casting_status clip$ name$ text$ icon$ upgrade_text$""")

    def steps(self, text, level, star=1):
        return [Step(self.game, part, level, star) for part in text.split("/")]

    def description(self, text, when, level, star=1):
        opening, words = TRIGGERS[when][1], describe(self.steps(text, level, star))
        lasts_all_fight = when == "start" and not re.search(r"\ds\.$", words)
        return words if lasts_all_fight or not opening else opening + words[0].lower() + words[1:]

    def add(self, owner, slot, name, glyph, role, steps, levels, when="", magic=False, cool_ms=0, clip=None):
        """Writes a skill at every level and, if it is a card, at every star."""
        role_id, colour = ROLES[role]
        head = dict(magic=magic, role=role_id, reach=MELEE_REACH if slot == "normal" else ANYWHERE,
                    cool_ms=TIMER_MS if when == "timer" else cool_ms, when=TRIGGERS[when][0], name=name,
                    clip=CLIPS[slot] if clip is None else clip, icon=self.game.icon(f"skill_{owner}_{SLOTS[slot]}",
                                                                                    glyph, "tile", colour))
        first_ms = {"normal": NORMAL_HIT_MS, "passive": 0}.get(slot, FIRST_STEP_MS)
        for level in range(1, levels + 1):
            for star in (1, 2, 3) if slot == "active" else (1, ):
                texts = dict(text=self.description(steps, when, level, star),
                             upgrade_text=self.description(steps, when, level, star))
                for index, step in enumerate(self.steps(steps, level, star)):
                    self.sheet.add(id=skill_id(owner, slot, level,
                                               star), main=owner * 10 + SLOTS[slot], level=level, star=star,
                                   step=index + 1, prepare_ms=NEXT_STEP_MS if index else first_ms, **step.cells,
                                   **({} if index else head | texts))
