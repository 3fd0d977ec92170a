"""The status table."""
from kit.sources import read_rows

from .game import parse_attr, parse_options

TIERS = 4
GROWTH_PER_TIER = 0.25
FIRST_ID = 1000
HARMFUL_TYPES = {0, 2, 4, 5, 7, 8, 10, 12, 26, 33, 35, 36, 39, 40, 41, 44}


class Statuses:
    """Looks statuses up by key and tier."""

    def __init__(self):
        self.rows = {row.key: row for row in read_rows("tables/statuses.txt")}
        self._first_ids = {key: FIRST_ID + 10 * index for index, key in enumerate(self.rows)}

    def id(self, key, tier):
        return self._first_ids[key] + min(tier, TIERS)

    def amount(self, key, tier):
        return round(self.rows[key].number("amount") * (1 + GROWTH_PER_TIER * (min(tier, TIERS) - 1)), 1)

    def effect(self, key, tier):
        """What it does to its bearer: "gains 20% attack"."""
        return self.rows[key].text.format(f"{self.amount(key, tier):g}")

    def _param(self, text, key, tier):
        if text.startswith("@"):
            return self.id(text[1:], tier)
        return {"A": self.amount(key, tier) / 100, "W": self.amount(key, tier) * 100}.get(text, text)

    def write(self, game):
        sheet = game.sheet(
            "m_status", """row id name$ text$ added_tip$ effect_tip$ icon$ effect$ group weight replaces stacks
                most_stacks ends_in_time ends_at_death ends_when_hit kept ends_after_attacks ends_after_effects
                ends_on_skill ends_when_healed lasting bond type ms trigger param*3 attr removes hp_band
                with_statuses$""")
        for key, row in self.rows.items():
            for tier in range(1, TIERS + 1):
                sheet.add(**self._cells(game, key, row, tier))

    def _cells(self, game, key, row, tier):
        options = parse_options(row.options)
        harmful = row.number("type") in HARMFUL_TYPES
        attr = parse_attr(row.attr.replace("A", str(self.amount(key, tier))))
        return dict(id=self.id(key, tier), name=row.name, text=f"The bearer {self.effect(key, tier)}.",
                    added_tip=row.name if row.fx else "", effect=row.fx and f"FX/status_{row.fx}",
                    icon=game.icon(f"status_{key}", row.glyph, "badge",
                                   "#B5362F" if harmful else "#2F8C5A"), group=options.get("group", 0), weight=tier,
                    replaces="group" in options, stacks="stack" in options, most_stacks=options.get("stack", 1),
                    ends_in_time=bool(row.seconds), ends_at_death=not options.keys() & {"lasting", "bond"}, kept="kept"
                    in options, ends_after_attacks=options.get("attacks",
                                                               0), lasting="lasting" in options, bond="bond" in options,
                    type=row.type, ms=round(row.number("seconds") * 1000), trigger=options.get("trigger", 0),
                    param=[self._param(text, key, tier) for text in row.params.split(";")
                           if text], attr=game.attr(attr) if attr else 0, hp_band=options.get("band", 0),
                    with_statuses=self.id(options["with"], tier) if "with" in options else "")
