"""The market with its funds and wheels, summoning, and the shops."""
from kit.sheet import pair
from kit.sources import read_rows

from . import balance
from .heroes import BORN_STEPS, RACES, of_rank

DAY, WEEK, MONTH, FOREVER = 1, 2, 3, 4
# kind: (eMarketItemType, _eMarketLimitType). The market's tabs show the first rows of a type and period.
KINDS = {
    "condition": (1, FOREVER), "special": (1, FOREVER), "daily": (2, DAY), "weekly": (2, WEEK), "supply": (2, WEEK),
    "weekday": (2, WEEK), "weekend": (2, WEEK), "wheel": (2, WEEK), "festival": (2, 0), "diamonds": (3, 0),
    "card": (4, 0), "supercard": (5, 0), "monthly": (6, MONTH), "featured": (7, WEEK), "fund": (8, 0)
}
PRICES = {
    "monthcard": 30, "supermonthcard": 98, "passcard": 68, "superpasscard": 98, "luxurypasscard": 168,
    **{f"gems_{n}": price
       for n, price in enumerate([6, 30, 68, 128, 328, 648], 1)},
    **{f"slimit_{n}": price
       for n, price in enumerate([6, 12, 30, 68, 98, 128, 198, 328, 648], 1)},
    **{f"grow_{n}": 68
       for n in (0, 2, 3, 4, 5, 6)},
    **{f"condition_{price}": price
       for price in (6, 12, 30, 68, 98, 128, 168, 198, 328, 648)}
}
FIRST_GENERATED_ID = 100
CARD_DAYS, CONDITION_PACK_SECONDS = 30, 2 * 3600

SEVEN_DAYS = range(7)  # login days after the first
# In the order of eMarketItemFundType: name, glyph, product, goals, free and paid reward of a step
FUNDS = [("Campaign Fund", "treasure-map", "grow_0", range(10, 101, 10), "diamond 50", "diamond 600"),
         ("Tower Fund", "stone-tower", "grow_2", range(10, 101, 10), "potion 60", "diamond 400 + scroll 1"),
         ("Gem Fund", "gems", "grow_3", range(40, 101, 10), "token 1", "token 8 + gembag 2"),
         ("Companion Fund", "paw-heart", "condition_68", range(90, 101, 5), "petfood 20", "diamond 800 + petfood 100"),
         ("Season Pass", "ribbon-medal", "superpasscard", range(100, 2001, 100), "purse 1", "diamond 100 + soul 5"),
         ("Talent Fund", "acorn", "grow_4", SEVEN_DAYS, "talent 20", "talent 250"),
         ("God Weapon Fund", "winged-sword", "grow_5", SEVEN_DAYS, "godstone 20", "godstone 200 + ember 2"),
         ("Hero Fund", "magic-portal", "grow_6", SEVEN_DAYS, "raresoul 5", "scroll 3"),
         ("Relic Fund", "glowing-artifact", "passcard", SEVEN_DAYS, "dust 20", "dust 200 + relicstone 4"),
         ("Treat Fund", "meat", "condition_30", SEVEN_DAYS, "petfood 10", "diamond 100 + petfood 100")]
SEASON_PASS = 4
WHEEL_CELLS = 26
WHEELS = [["diamond 20", "purse 1", "diamond 50", "vial 1", "scroll 1"],
          ["gem1 1", "godstone 20", "gem2 1", "iron 100", "gem3 1"],
          ["petfood 10", "pettoy 1", "petfood 30", "petcharm 1", "petpiece 1"]]
FEATURED_STEPS = [4, 5, 6, 7, 8, 9, 10]
FEATURED_PRODUCTS = [f"condition_{price}" for price in (30, 68, 98, 128, 198, 328, 648)]

NORMAL_POOL, ELITE_POOL, FIRST_RACE_POOL = 1, 2, 10
HERO_ENTRY = 1
SUMMON_ODDS = {"common": 45, "rare": 47, "elite": 8}
SHOP_SLOTS = 12
SHOPS = ["normal", "expedition", "arena", "guild", "hero", "adventure", "trader"]


class Market:

    def __init__(self, game):
        self.game = game
        self.next_id = FIRST_GENERATED_ID
        self.limit_slots = 0
        funds = " ".join(f"fund_goal{n} fund_free{n} fund_paid{n}" for n in range(len(FUNDS)))
        self.sheet = game.sheet(
            "m_market", """id type sub name$ text$ price product$ spent banner$ skin condition threshold seconds
            priority period limit limit_slot reward days daily_reward first_reward value""",
            f"""new_pack_reward super_pass_levels pass_level_cost {funds} fund_delay_days weekday_pack
                weekend_pack wheel_reset_cost wheel0 odds0 wheel1 odds1 wheel2 odds2 wheel_pack*3 wheel_cost*3""")

    def add(self, kind, name, glyph, product, reward, limit=0, id=None, **cells):
        if id is None:
            id, self.next_id = self.next_id, self.next_id + 1
        self.limit_slots += bool(limit)
        type, period = KINDS[kind]
        banner = "" if kind == "condition" else self.game.icon(f"market_{id}", glyph, "item",
                                                               "#7FD8FF" if kind == "diamonds" else "#FFD25E")
        self.sheet.add(**{"text": name, "value": 300 if product and kind != "diamonds" else 0,
                          **cells}, id=id, type=type, name=name, price=PRICES.get(product, 0), product=product
                       and f"iap_nolve_{product}", banner=banner, period=period, limit=limit,
                       limit_slot=self.limit_slots if limit else 0, reward=self.game.drop(reward))
        return id


def build(game):
    game.market = market = Market(game)
    rows = read_rows("tables/market.txt")
    for row in rows:
        market.add(row.kind, row.name, row.glyph, row.product, row.reward, row.number("limit"), row.number("id"),
                   **_extras(game, row))
    packs = {kind: [row.id for row in rows if row.kind == kind] for kind in ("weekday", "weekend", "wheel")}
    market.sheet.set(new_pack_reward=game.drop("diamond 20"), super_pass_levels=5, pass_level_cost=100,
                     fund_delay_days=3, wheel_reset_cost=100,
                     wheel_cost=[pair(*game.goods(cost)) for cost in ("diamond 50", "token 1", "token 1")])
    market.sheet.down(weekday_pack=packs["weekday"], weekend_pack=packs["weekend"],
                      wheel_pack=[[id] * 3 for id in packs["wheel"]])
    for index, prizes in enumerate(WHEELS):
        cells = [cell % len(prizes) for cell in range(WHEEL_CELLS)]
        market.sheet.down(**{
            f"wheel{index}": game.drops(prizes[cell] for cell in cells), f"odds{index}": [500 - 80 * c for c in cells]
        })
    _funds(game, market)
    _summoning(game, market)
    _shops(game)


def _extras(game, row):
    if row.kind == "diamonds":
        return dict(first_reward=game.drop(row.reward), text="Doubled on your first purchase.")
    if row.kind in ("card", "supercard"):
        return dict(days=CARD_DAYS, daily_reward=game.drop(row.extra),
                    text="Diamonds now, and more by mail every day.")
    if row.kind == "condition":
        condition, threshold = row.extra.split()
        return dict(condition=condition, threshold=threshold, seconds=CONDITION_PACK_SECONDS, priority=row.id,
                    text="A one-time offer to mark your progress.")
    return {}


def _funds(game, market):
    for kind, (name, glyph, product, goals, free, paid) in enumerate(FUNDS):
        market.add("fund", name, glyph, product, "diamond 100", sub=kind, value=800,
                   text="Unlocks a second, richer reward at every step.")
        market.sheet.down(
            **{
                f"fund_goal{kind}": goals, f"fund_free{kind}": game.drops(
                    free for _ in goals), f"fund_paid{kind}": game.drops(paid for _ in goals)
            })
    market.add("fund", "Royal Season Pass", "imperial-crown", "luxurypasscard", "diamond 500 + frame12 1",
               sub=SEASON_PASS, value=200, text="The Season Pass, with five levels at once and a portrait frame.")


def _summoning(game, market):
    sheet = game.sheet(
        "m_market_plus", "row pool entry hero quality weight",
        """7:race_change_cost wish_level choice_soul 12:race_stone 15:one_cost ten_cost ticket luck counts
            normal_pool elite_pool extra most_wishes wish_pool 26:track_summons track_reward 36:first_purchase
            hero_step hero_gift hero_pack hero_cards race_step race_gift race_pack odds_text""")

    def pool(id, odds, race=None):
        for rank, percent in odds.items():
            heroes = of_rank(game, rank, race=race)
            for hero in heroes:
                sheet.add(pool=id, entry=HERO_ENTRY, hero=hero.id, quality=BORN_STEPS[rank],
                          weight=percent * 100 // len(heroes))
        return id

    elite = {"elite": 100}
    pools = [(pool(NORMAL_POOL, SUMMON_ODDS), pool(ELITE_POOL, elite))] * 3
    pools += [(pool(FIRST_RACE_POOL + 2 * n, SUMMON_ODDS, race), pool(FIRST_RACE_POOL + 2 * n + 1, elite, race))
              for n, race in enumerate(RACES[1:])]
    ids, one_costs = game.item_ids, [200, 300, 200, 300, 300, 300, 300]
    sheet.set(
        race_change_cost=100, wish_level=24, choice_soul=ids["choicesoul"], race_stone=ids["racestone"], most_wishes=30,
        wish_pool=ELITE_POOL, odds_text="\n".join(f"{rank.title()} hero: {percent}%"
                                                  for rank, percent in SUMMON_ODDS.items()) +
        "\n\nTen summons at once always bring an elite hero.")
    sheet.down(one_cost=one_costs, ten_cost=[cost * 9 for cost in one_costs], luck=[10] * 7,
               counts=[1, 0, 1, 1, 1, 1, 1], ticket=[ids["scroll"], 0, ids["scroll"]] + [ids["banner"]] * 4,
               normal_pool=[normal for normal, _ in pools], elite_pool=[high for _, high in pools
                                                                        ], track_summons=[20, 50, 100, 160, 240],
               track_reward=game.drops(["raresoul 60", "soul 30", "soul 60", "racestone 1", "choicesoul 60"]),
               first_purchase=game.drops(["hero1051 1 + diamond 100", "scroll 5 + gearbox 1", "scroll 5 + flask 1"]))
    _featured(game, market, sheet)


def _featured(game, market, sheet):

    def packs(name, glyph, key, amount):
        return [
            market.add("featured", f"{name} {n}", glyph, product,
                       f"diamond {PRICES[product] * 10} + {key} {amount * n}", 1)
            for n, product in enumerate(FEATURED_PRODUCTS, 1)
        ]

    counts = range(1, len(FEATURED_STEPS) + 1)
    sheet.down(hero_step=FEATURED_STEPS, hero_gift=game.drops(f"diamond {50 * n}" for n in counts),
               hero_pack=packs("Hero Offer", "star-medal", "potion", 100), hero_cards=[1, 1, 1, 2, 2, 3, 4],
               race_step=FEATURED_STEPS, race_gift=game.drops(f"raresoul {10 * n}" for n in counts),
               race_pack=packs("Race Offer", "knight-banner", "banner", 3))


def _shops(game):
    sheet = game.sheet(
        "m_shop",
        "row id shop slot item count first_level last_level first_player_level last_player_level money price discount",
        "14:refresh_cost")
    rows = read_rows("tables/shop.txt")
    for shop, name in enumerate(SHOPS):
        for index, row in enumerate(row for row in rows if row.shop == name):
            slot = index % SHOP_SLOTS
            (item, count), (money, price) = game.goods(row.goods), game.goods(row.price)
            # A shelf shows one real item, so a group stands for one of its members.
            members = game.group_members.get(row.goods.split()[0], [item])
            sheet.add(id=(shop + 1) * 100 + index, shop=shop, slot=slot, item=members[(slot * 5 + shop) % len(members)],
                      count=count, last_level=balance.CAMPAIGN_LEVELS * 10, last_player_level=999, money=money,
                      price=price, discount=row.number("discount"))
    sheet.down(refresh_cost=[20, 40, 60, 100, 150])
